#pragma once
// build.json, read through the field system:
//   {"scenes": ["Boot", "Level01", ...], "hubScenes": ["Home"], "testerScenes": ["Demo"],
//    "layers": {"8": "GridFloor", ...}}
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// Layer names by number, written {"8": "GridFloor"}; numbers are 0 to 31.
struct LayerNames {
    std::vector<std::pair<int, std::string>> names;
};

template <>
struct FieldOps<LayerNames> : PlainCopy<LayerNames> {
    static Json Dump(const LayerNames& l);
    static void Load(const Json& j, LayerNames& l, LoadContext& ctx);
};

// The scene lists and layer names of a content folder. Scenes are numbered in list order:
// first `scenes`, then `hubScenes`, then `testerScenes`.
struct BuildFile {
    // The ring, from 0 (the boot scene): what next and previous walk, wrapping round.
    std::vector<std::string> scenes;
    // Scenes of every build that next and previous never reach: opened by number or name.
    std::vector<std::string> hubScenes;
    // Scenes only a testers' build holds (a script may still load them by name in any build).
    std::vector<std::string> testerScenes;
    // Names of layers; the engine's defaults stay for the others.
    LayerNames layers;

    template <class V>
    void fields(V& v) {
        v("scenes", scenes);
        v("hubScenes", hubScenes);
        v("testerScenes", testerScenes);
        v("layers", layers);
    }
};

// Reads `dir`/build.json. Nothing, with every fault in `errors` ("build.json: scenes[3]: no
// scene file scenes/Level03.json"), when the file does not read, a key or value is wrong, a list
// names a scene without its file, a scene is named twice or the ring is empty.
std::optional<BuildFile> ReadBuildFile(const std::string& dir, std::vector<std::string>& errors);

}  // namespace ph
