#pragma once
// The game's content folder:
//   build.json            {"scenes": ["Boot", ...], "layers": {"8": "GridFloor", ...}}
//   scenes/<Name>.json    {"objects": [object entries]}
//   templates/<Name>.json one object entry, the template's root
//   *.json beside build.json: asset files {"<kind>": {"<name>": {definition}}}
// Object entries are described in ContentBuild.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

class Content {
  public:
    // Opens a content folder: defines the layers, makes every asset and hands the scene list to
    // the engine, whose loads then build scenes/<Name>.json. False (see errors()) when anything
    // is wrong; nothing of a broken folder is kept.
    static bool Open(const std::string& dir);
    // Forgets the folder, its templates and its assets.
    static void Close();
    static const std::string& dir();
    // The errors of the last Open or scene build, each naming the file and the JSON path.
    static const std::vector<std::string>& errors();

    // Builds the objects of a scene document into the active scene, all or nothing.
    static bool BuildScene(const Json& doc, const std::string& shownName);
    // Builds scenes/<name of build number>.json (the engine's scene builder).
    static bool BuildSceneOfBuild(int buildIndex);
    // The document of scenes/<name of build number>.json as it is on disk (no scene filter), or
    // nothing when the number is not in the build or the file does not read (reasons in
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
