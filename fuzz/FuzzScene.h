// What the fuzz targets that build scenes from the shipped content share: the content opened
// once, and a scene document built and taken down again before anything of it runs.
#pragma once

#include <vector>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/content/ContentBuild.h"
#include "platform/core/Core.h"

namespace ph {

// Opens the shipped content with the game's types on the first call; every 256 calls the world
// goes (templates come back from their files when next needed). False when the content has errors.
inline bool FuzzContentReady() {
    static bool opened = [] {
        Log::SetEcho(false);
        RegisterAllTypes();
        return Content::Open(PAIRHOP_CONTENT_DIR);
    }();
    if (!opened) return false;
    static int runs = 0;
    if (++runs % 256 == 0) {
        Engine::Get().Reset();
        Log::Clear();
    }
    return true;
}

// Builds `doc` as scenes/Fuzz.json, hands `check` whether it was built, its errors and the roots
// it made, then destroys those before the batch closes, so no Awake of them runs (the fuzzer
// loads no scene, so every root that is not a template is the build's).
template <class Check>
void BuildFuzzScene(const Json& doc, Check&& check) {
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    ContentBuild build("scenes/Fuzz.json");
    build.Scene(doc);
    const bool built = build.Finish();
    std::vector<GameObject*> roots;
    for (const auto& o : engine.objects())
        if (o && !o->isTemplate() && !o->transform().parent()) roots.push_back(o.get());
    check(built, build.AllErrors(), roots);
    for (GameObject* root : roots)
        engine.DestroyImmediate(root);
    engine.EndBatch();
}

}  // namespace ph
