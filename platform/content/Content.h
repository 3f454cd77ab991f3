#pragma once
// The game's content folder:
//   build.json            {"scenes": ["Boot", ...], "hubScenes": [...], "testerScenes": [...],
//                          "layers": {"8": "GridFloor", ...}} (BuildFile.h)
//   scenes/<Name>.json    {"objects": [object entries]}
//   templates/<Name>.json one object entry, the template's root
//   *.json beside build.json: asset files {"<kind>": {"<name>": {definition}}}
// Object entries are described in ContentBuild.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/SceneSummary.h"
#include "platform/core/Fields.h"

namespace ph {

// A player's build holds the ring and the hub scenes; a testers' build also the testers'
// scenes, and keeps the objects tagged kTestersOnlyTag active.
enum class BuildKind { Player, Testers };

// Objects with this tag (the testers' panel) are built inactive in a player's build: kept, so
// scripts still find them, but never running or shown.
inline constexpr const char* kTestersOnlyTag = "TestersOnly";

class Content {
  public:
    // Opens a content folder: defines the layers, makes every asset, summarises every scene and
    // hands the scene lists to the engine, whose loads then build scenes/<Name>.json. False (see
    // errors()) when anything is wrong; nothing of a broken folder is kept.
    static bool Open(const std::string& dir, BuildKind kind = BuildKind::Player);
    // Forgets the folder, its templates and its assets.
    static void Close();
    static const std::string& dir();
    // The kind of build the folder was opened as.
    static BuildKind buildKind();
    // Every scene of build.json in number order (also testers' scenes a player's build leaves
    // out), summarised when the folder opened.
    static const std::vector<SceneSummary>& Scenes();
    // The summary of scene `buildIndex`; null when build.json numbers no such scene.
    static const SceneSummary* SceneAt(int buildIndex);
    // The errors of the last Open or scene build, each naming the file and the JSON path.
    static const std::vector<std::string>& errors();

    // Builds the objects of a scene document into the active scene, all or nothing.
    static bool BuildScene(const Json& doc, const std::string& shownName);
    // Builds scenes/<name of build number>.json (the engine's scene builder).
    static bool BuildSceneOfBuild(int buildIndex);
    // The document of scenes/<name of build number>.json as it is on disk (no scene filter), or
    // nothing when build.json numbers no such scene or the file does not read (reasons in
    // `errors`, when given).
    static std::optional<Json> ReadSceneDocument(int buildIndex,
                                                 std::vector<std::string>* errors = nullptr);

    // A hook that may rewrite a scene document after it is read and before it is built (the
    // scenario runner's board and floor commands replace a level's sessions or floor this way).
    // Hooks run in the order they were added.
    using SceneFilter = std::function<void(Json& doc, const std::string& sceneName)>;
    static void AddSceneFilter(SceneFilter filter);
};

}  // namespace ph
