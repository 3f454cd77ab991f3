/*
 * Keeps what is known of the open content folder in one static State and builds its scenes when
 * the engine asks. Open gathers the faults of build.json and the asset files, and hands the scene
 * lists and a build callback to the engine when there are none. A later load comes back through
 * that callback to BuildSceneOfBuild, which reads the document, runs the filters over it and
 * passes it to a ContentBuild.
 */
#include "platform/content/Content.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/AssetFiles.h"
#include "platform/content/BuildFile.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/JsonFile.h"
#include "platform/content/Templates.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"

namespace fs = std::filesystem;

namespace ph {
namespace {
struct State {
    std::string dir;
    BuildKind kind = BuildKind::Player;
    std::vector<SceneSummary> scenes;
    std::vector<std::string> errors;
    std::vector<Content::SceneFilter> filters;
};
// Made on the first call, so a filter can be added before main without depending on the order of
// static initialisers.
State& S() {
    static State s;
    return s;
}

// Replaces the former list instead of adding to it, so an empty list from a good build clears old
// errors.
void Report(std::vector<std::string> errors) {
    for (const auto& e : errors)
        Log::Error(e);
    S().errors = std::move(errors);
}

// The engine's numbering of the scenes: the ring, the hub scenes, then the testers' scenes,
// which a player's build leaves outside.
Engine::BuildScenes EngineScenes(const std::vector<SceneSummary>& scenes) {
    // A ring of Boot and Level01, hub scene Home and testers' scene Demo give a player's build the
    // names Boot, Level01, Home, with Demo outside and ringCount 2.
    Engine::BuildScenes out;
    out.ringCount = 0;
    for (const SceneSummary& s : scenes) {
        (s.inBuild ? out.names : out.outside).push_back(s.name);
        if (s.list == SceneList::Ring) ++out.ringCount;
    }
    return out;
}
}  // namespace

bool Content::Open(const std::string& dir, BuildKind kind) {
    Close();
    S().dir = dir;
    S().kind = kind;
    std::vector<std::string> errors;
    // A bad build.json does not stop the open here: the asset files are still read, so one attempt
    // lists the faults of both.
    std::optional<BuildFile> build = ReadBuildFile(dir, errors);
    if (build)
        for (const auto& [layer, name] : build->layers.names)
            Layers::Define(layer, name);

    std::vector<fs::path> assetFiles;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir, ec))
        if (f.is_regular_file() && f.path().extension() == ".json" &&
            f.path().filename() != "build.json")
            assetFiles.push_back(f.path());
    // Directory order is unspecified; sorting makes the order of loading and of errors the same on
    // each run.
    std::sort(assetFiles.begin(), assetFiles.end());
    for (const auto& path : assetFiles) {
        std::string shown = path.filename().string();
        if (std::optional<Json> doc = ReadJsonFile(path.string(), shown, errors))
            AssetFiles::Add(*doc, shown, errors);
    }
    if (errors.empty()) AssetFiles::LoadAll(errors);

    if (!errors.empty()) {
        // Undoes the layers and assets defined so far. Close leaves the error list alone, and
        // Report then fills it.
        Close();
        Report(std::move(errors));
        return false;
    }
    S().scenes = SummarizeScenes(*build, dir, kind == BuildKind::Testers);
    Engine::Get().SetBuild(EngineScenes(S().scenes),
                           [](int buildIndex) { return BuildSceneOfBuild(buildIndex); });
    S().errors.clear();
    return true;
}

// The scene filters and the error list outlive the folder.
void Content::Close() {
    Templates::Clear();
    AssetFiles::Clear();
    Assets::Clear();
    Layers::ResetToDefaults();
    S().dir.clear();
    S().kind = BuildKind::Player;
    S().scenes.clear();
}

const std::string& Content::dir() {
    return S().dir;
}
BuildKind Content::buildKind() {
    return S().kind;
}

const std::vector<SceneSummary>& Content::Scenes() {
    return S().scenes;
}

// With four scenes, 0 to 3 are valid and -1 or 4 gives null. The pointer holds until the next Open
// or Close.
const SceneSummary* Content::SceneAt(int buildIndex) {
    const auto& scenes = S().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return nullptr;
    return &scenes[static_cast<size_t>(buildIndex)];
}

const std::vector<std::string>& Content::errors() {
    return S().errors;
}

bool Content::BuildScene(const Json& doc, const std::string& shownName) {
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    ContentBuild build(shownName);
    build.Scene(doc);
    // Finish runs inside the batch, so the objects of a failed build are destroyed before the
    // batch ends.
    bool ok = build.Finish();
    engine.EndBatch();
    Report(build.AllErrors());
    return ok;
}

std::optional<Json> Content::ReadSceneDocument(int buildIndex, std::vector<std::string>* errors) {
    const std::string* name = Engine::Get().SceneNameOf(buildIndex);
    if (!name) return std::nullopt;
    std::string shown = "scenes/" + *name + ".json";
    std::vector<std::string> found;
    std::optional<Json> doc = ReadJsonFile(S().dir + "/" + shown, shown, found);
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
    return doc;
}

bool Content::BuildSceneOfBuild(int buildIndex) {
    const std::string* name = Engine::Get().SceneNameOf(buildIndex);
    if (!name) return false;
    std::vector<std::string> errors;
    std::optional<Json> doc = ReadSceneDocument(buildIndex, &errors);
    if (!doc) {
        Report(std::move(errors));
        return false;
    }
    // Filters change this local document, which stays alive until BuildScene has finished reading
    // from it.
    for (const SceneFilter& filter : S().filters)
        filter(*doc, *name);
    return BuildScene(*doc, "scenes/" + *name + ".json");
}

void Content::AddSceneFilter(SceneFilter filter) {
    S().filters.push_back(std::move(filter));
}

}  // namespace ph
