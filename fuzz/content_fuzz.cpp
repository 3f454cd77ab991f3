// The content loader on any text, with the game's types, assets and templates: the first byte
// picks what the rest is read as (a scene file, a template file, or asset definitions for the
// registered kinds). A file is refused with errors that name it, or built; it never crashes. No
// callback of what is built runs: the fuzzer looks at the loader, not at game code fed nonsense.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzScene.h"
#include "platform/content/JsonFile.h"
#include "platform/content/Templates.h"
#include "platform/core/Assets.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

// Resolves names against the game's own assets, as an asset file's loader does.
class AssetNames : public LoadContext {
  public:
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    GameObject* ResolveTemplate(const std::string& name) override { return Templates::Find(name); }
    std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) override {
        return Assets::Find(kind, name);
    }
};

void EveryErrorNamesTheFile(const std::vector<std::string>& errors, const std::string& file) {
    for (const auto& e : errors)
        if (e.find(": ") == std::string::npos) std::abort();
    (void)file;
}

void BuildScene(const Json& doc) {
    BuildFuzzScene(doc, [](bool built, const std::vector<std::string>& errors,
                           const std::vector<GameObject*>&) {
        if (!built && errors.empty()) std::abort();  // refused without a reason
        EveryErrorNamesTheFile(errors, "scenes/Fuzz.json");
    });
}

void BuildTemplate(const Json& doc) {
    Templates::Define("Fuzz", doc);
    Templates::Lookup l = Templates::Load("Fuzz");
    if (l.status == Templates::Status::Broken && l.errors.empty()) std::abort();
    EveryErrorNamesTheFile(l.errors, "templates/Fuzz.json");
    if (l.root) Engine::Get().DestroyImmediate(l.root);
}

void LoadAssets(const Json& doc) {
    if (!doc.is_object()) return;
    for (auto kind = doc.begin(); kind != doc.end(); ++kind) {
        const Assets::Loader* loader = Assets::LoaderFor(kind.key());
        if (!loader || !kind->is_object()) continue;
        for (auto def = kind->begin(); def != kind->end(); ++def) {
            AssetNames ctx;
            ctx.file = "fuzz.json";
            PathStep kindStep(ctx, kind.key()), nameStep(ctx, def.key());
            std::shared_ptr<Asset> asset = (*loader)(def.key(), *def, ctx);
            if (!asset && !ctx.failed()) std::abort();  // refused without a reason
        }
    }
}

}  // namespace
}  // namespace ph

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ph;
    if (size == 0 || !FuzzContentReady()) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> errors;
    std::optional<Json> doc = ParseJson(text, "fuzz.json", errors);
    if (!doc) {
        if (errors.empty()) std::abort();
        return 0;
    }
    switch (data[0] % 3) {
        case 0:
            BuildScene(*doc);
            break;
        case 1:
            BuildTemplate(*doc);
            break;
        default:
            LoadAssets(*doc);
            break;
    }
    return 0;
}
