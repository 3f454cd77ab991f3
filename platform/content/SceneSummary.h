#pragma once
// What the content knows of each scene of build.json, made once when the content opens, so
// questions about scenes (which are levels, what the next one is) never read scene files again.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"

namespace ph {

struct BuildFile;

// The list of build.json a scene comes from.
PH_ENUM(SceneList, Ring, Hub, Testers)

// One scene of build.json.
struct SceneSummary {
    std::string name;                  // scenes/<name>.json
    int buildIndex = -1;               // its number: ring, then hub scenes, then testers' scenes
    SceneList list = SceneList::Ring;  // the list that names it
    bool inBuild = true;               // loadable by number (a player's build leaves testers' out)
    // Every component type its file holds, written or inside template copies (also copies in
    // templates), in name order; objects a generator makes are not known before the build.
    std::vector<std::string> componentTypes;

    // Whether the scene holds a component of `type`.
    bool Holds(std::string_view type) const;
};

// Summaries of every scene of `build`, in number order, reading each scene file and the
// templates it copies once. A file that does not read gives a summary without components (its
// load reports why).
std::vector<SceneSummary> SummarizeScenes(const BuildFile& build, const std::string& dir,
                                          bool testersBuild);

}  // namespace ph
