/*
 * Opens a content folder and builds scenes from it on the engine's request. Open reads build.json
 * and the asset files beside it, makes the assets if there are no errors so far, and hands the
 * engine the scene names with a callback. That callback reads the scene's document, runs it
 * through the filters and gives it to BuildScene, where a ContentBuild creates the objects. The
 * folder path, the last errors and the filters are static state shared by these methods.
 */
#include "platform/content/Content.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/AssetFiles.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/JsonFile.h"
#include "platform/content/Templates.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"

namespace fs = std::filesystem;

namespace ph {
namespace {
// Close empties only `dir`. The errors outlive it so that a failed Open can be explained, and the
// filters stay in force for the next folder.
struct State {
    std::string dir;
    std::vector<std::string> errors;
    std::vector<Content::SceneFilter> filters;
};
State& S() {
    static State s;
    return s;
}

// Replaces the previous errors rather than adding to them, so an empty list from a good build
// clears the old ones.
void Report(std::vector<std::string> errors) {
    for (const auto& e : errors)
        Log::Error(e);
    S().errors = std::move(errors);
}

// Goes on after a bad entry so one run shows as many problems as possible. Layers are defined as
// they are read; Open undoes that through Close if an error turns up. The result also counts
// errors that were in the list before the call.
bool ReadBuild(const Json& doc, std::vector<std::string>& scenes,
               std::vector<std::string>& errors) {
    const std::string file = "build.json";
    if (!doc.is_object()) {
        errors.push_back(file + ": expected an object with \"scenes\" and \"layers\"");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "scenes" && it.key() != "layers")
            errors.push_back(file + ": " + it.key() +
                             ": unknown key of the build (scenes, layers)");
    // A missing list becomes a null value, which fails the array check below and gets the same
    // message as a wrong type.
    const Json& list = doc.contains("scenes") ? doc["scenes"] : Json();
    if (!list.is_array() || list.empty()) {
        errors.push_back(file + ": scenes: expected a list of scene names");
    } else {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = file + ": scenes[" + std::to_string(i) + "]: ";
            if (!list[i].is_string() || list[i].get<std::string>().empty()) {
                errors.push_back(where + "expected a scene name");
                continue;
            }
            std::string name = list[i].get<std::string>();
            std::error_code ec;
            if (!fs::is_regular_file(S().dir + "/scenes/" + name + ".json", ec))
                errors.push_back(where + "no scene file scenes/" + name + ".json");
            // The name is added even when its file is missing, since the error just recorded keeps
            // Open from using the list.
            scenes.push_back(name);
        }
    }
    if (doc.contains("layers")) {
        const Json& layers = doc["layers"];
        if (!layers.is_object())
            errors.push_back(file + ": layers: expected an object of numbers to names");
        // The object check is repeated in the loop condition because the iterators of other JSON
        // types have no key.
        for (auto it = layers.begin(); layers.is_object() && it != layers.end(); ++it) {
            std::string where = file + ": layers." + it.key() + ": ";
            int layer = -1;
            try {
                size_t used = 0;
                layer = std::stoi(it.key(), &used);
                // std::stoi stops at the first character that is not a digit: "8x" gives 8 with
                // `used` 1, but the key has 2 characters, so it is refused. Text without a number
                // and values too large for an int throw, and end as -1 too.
                if (used != it.key().size()) layer = -1;
            } catch (const std::exception&) {
                layer = -1;
            }
            if (layer < 0 || layer >= 32)
                errors.push_back(where + "a layer number is 0 to 31");
            else if (!it.value().is_string())
                errors.push_back(where + "expected a layer name");
            else
                Layers::Define(layer, it.value().get<std::string>());
        }
    }
    return errors.empty();
}
}  // namespace

bool Content::Open(const std::string& dir) {
    Close();
    // Set before ReadBuild, which looks for the scene files below this folder.
    S().dir = dir;
    std::vector<std::string> errors;
    std::optional<Json> build = ReadJsonFile(dir + "/build.json", "build.json", errors);
    std::vector<std::string> scenes;
    if (build) ReadBuild(*build, scenes, errors);

    std::vector<fs::path> assetFiles;
    std::error_code ec;
    // The iterator does not descend, so scenes/ and templates/ are left out. With the error code,
    // a folder that cannot be opened gives an empty range instead of an exception.
    for (const auto& f : fs::directory_iterator(dir, ec))
        if (f.is_regular_file() && f.path().extension() == ".json" &&
            f.path().filename() != "build.json")
            assetFiles.push_back(f.path());
    // Directory order is unspecified; sorting fixes the load order and which of two duplicate
    // definitions counts as the first.
    std::sort(assetFiles.begin(), assetFiles.end());
    for (const auto& path : assetFiles) {
        std::string shown = path.filename().string();
        if (std::optional<Json> doc = ReadJsonFile(path.string(), shown, errors))
            AssetFiles::Add(*doc, shown, errors);
    }
    // Skipped after earlier errors, as a definition that was refused would make others that name
    // it fail as well.
    if (errors.empty()) AssetFiles::LoadAll(errors);

    if (!errors.empty()) {
        Close();
        Report(std::move(errors));
        return false;
    }
    Engine::Get().SetBuild(std::move(scenes),
                           [](int buildIndex) { return BuildSceneOfBuild(buildIndex); });
    // Success does not go through Report, so errors of an earlier Open are cleared here.
    S().errors.clear();
    return true;
}

void Content::Close() {
    Templates::Clear();
    AssetFiles::Clear();
    Assets::Clear();
    Layers::ResetToDefaults();
    S().dir.clear();
}

const std::string& Content::dir() {
    return S().dir;
}
const std::vector<std::string>& Content::errors() {
    return S().errors;
}

bool Content::BuildScene(const Json& doc, const std::string& shownName) {
    Engine& engine = Engine::Get();
    // The batch also spans Finish, so objects of a failed scene are created and destroyed within
    // it.
    engine.BeginBatch();
    ContentBuild build(shownName);
    build.Scene(doc);
    bool ok = build.Finish();
    engine.EndBatch();
    // Must come after Finish, which loads the component fields and can add errors of its own.
    Report(build.AllErrors());
    return ok;
}

std::optional<Json> Content::ReadSceneDocument(int buildIndex, std::vector<std::string>* errors) {
    const auto& names = Engine::Get().sceneNames();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) return std::nullopt;
    std::string shown = "scenes/" + names[static_cast<size_t>(buildIndex)] + ".json";
    std::vector<std::string> found;
    std::optional<Json> doc = ReadJsonFile(S().dir + "/" + shown, shown, found);
    // Appends to the caller's list, keeping what is already there.
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
    return doc;
}

bool Content::BuildSceneOfBuild(int buildIndex) {
    const auto& names = Engine::Get().sceneNames();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) return false;
    std::vector<std::string> errors;
    std::optional<Json> doc = ReadSceneDocument(buildIndex, &errors);
    if (!doc) {
        Report(std::move(errors));
        return false;
    }
    // Filters change only this document, which is read afresh from disk for each build, so their
    // changes do not pile up.
    for (const SceneFilter& filter : S().filters)
        filter(*doc, names[static_cast<size_t>(buildIndex)]);
    return BuildScene(*doc, "scenes/" + names[static_cast<size_t>(buildIndex)] + ".json");
}

void Content::AddSceneFilter(SceneFilter filter) {
    S().filters.push_back(std::move(filter));
}

}  // namespace ph
