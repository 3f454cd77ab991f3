#include "app/WorldDigest.h"

#include <cstdint>
#include <cstdio>

#include "app/ScenarioTargets.h"
#include "platform/core/Engine.h"
#include "platform/core/Hash.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {

void AddObject(const GameObject& go, const std::string& parentPath, WorldDigest& digest) {
    if (!go.activeInHierarchy() || go.markedForDestroy()) return;
    std::string path = parentPath.empty() ? go.name : parentPath + "/" + go.name;
    std::string& out = digest.text;
    ++digest.objects;
    out += path + "\n";
    for (const auto& c : go.components()) {
        if (c->markedForDestroy()) continue;
        out += "  " + c->type().name + " " + ScriptDump(*c).dump() + "\n";
    }
    for (const Transform* child : go.transform().children())
        AddObject(child->gameObject(), path, digest);
}

}  // namespace

WorldDigest DigestWorld() {
    WorldDigest digest;
    for (const auto& o : Engine::Get().objects()) {
        if (!o || o->isTemplate() || o->transform().parent()) continue;
        AddObject(*o, "", digest);
    }
    return digest;
}

std::string WorldDigest::Line() const {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(HashText(text)));
    return "digest " + std::string(hex) + " (" + std::to_string(objects) + " objects)";
}

}  // namespace ph
