// Scene loading from content: the demo scene of the build, and a generated scene of 200 objects
// (plain objects, template copies with overrides, references forward and back, bindings). Each
// iteration parses the scene text and replaces the scene, as a scene load does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/content/JsonFile.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// 49 spinners, 25 copies of the two-object pillar template with overrides, 50 counters whose
// labels are texts further down the file, and a canvas holding those 50 texts, each bound back to
// its counter: 200 objects.
std::string GeneratedScene() {
    Json objects = Json::array();
    for (int i = 0; i < 49; ++i)
        objects.push_back(
            {{"name", "Spinner " + std::to_string(i)},
             {"transform", {{"position", {i % 10, 0, i / 10}}, {"rotation", {0, i * 7, 0}}}},
             {"components",
              {{{"type", "DemoSpinner"}, {"fields", {{"degreesPerSecond", 10 + i}}}}}}});
    for (int i = 0; i < 25; ++i)
        objects.push_back({{"template", "DemoPillar"},
                           {"name", "Pillar " + std::to_string(i)},
                           {"transform", {{"position", {i, 1, -3}}}},
                           {"overrides",
                            {{{"type", "DemoSpinner"}, {"fields", {{"randomStart", false}}}},
                             {{"path", "Cap"}, {"active", i % 2 == 0}}}}});
    Json canvas = {
        {"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", Json::array()}};
    for (int i = 0; i < 50; ++i) {
        std::string n = std::to_string(i);
        objects.push_back(
            {{"name", "Counter " + n},
             {"components",
              {{{"type", "DemoCounter"},
                {"fields", {{"message", "Counter " + n}, {"label", "Canvas/Label " + n}}}}}}});
        canvas["children"].push_back(
            {{"name", "Label " + n},
             {"components",
              {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {0, i * 30}}}}},
               {{"type", "Text"}, {"fields", {{"text", "0"}}}},
               {{"type", "Button"},
                {"fields",
                 {{"onClick",
                   {{{"target", "Counter " + n},
                     {"component", "DemoCounter"},
                     {"method", "Press"}}}}}}}}}});
    }
    objects.push_back(canvas);
    return Json{{"objects", objects}}.dump();
}

void Setup() {
    Log::SetEcho(false);
    Engine::Get().Reset();
    RegisterAllTypes();
    if (!Content::Open(PAIRHOP_CONTENT_DIR)) std::abort();
}

// Loads `text` as build number 0 of a one-scene build on every iteration.
void LoadRepeatedly(benchmark::State& state, const std::string& text, const std::string& shown) {
    Setup();
    Engine& engine = Engine::Get();
    engine.SetBuild({shown}, [&](int) {
        std::vector<std::string> errors;
        std::optional<Json> doc = ParseJson(text, shown, errors);
        return doc && Content::BuildScene(*doc, shown);
    });
    if (!engine.LoadSceneNow(0)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    size_t objects = 0;
    for (const auto& o : engine.objects())
        if (o && !o->isTemplate()) ++objects;
    for (auto _ : state) {
        engine.LoadSceneNow(0);
        engine.Frame(1.0 / 60);  // sweeps the replaced scene, as the frame after a load does
    }
    state.counters["objects"] = double(objects);
    state.counters["objects/s"] =
        benchmark::Counter(double(objects), benchmark::Counter::kIsIterationInvariantRate);
    Content::Close();
    engine.Reset();
}

void BM_LoadDemoScene(benchmark::State& state) {
    LoadRepeatedly(state, ReadText(std::string(PAIRHOP_CONTENT_DIR) + "/scenes/Demo.json"),
                   "scenes/Demo.json");
}
BENCHMARK(BM_LoadDemoScene)->Unit(benchmark::kMicrosecond);

void BM_Load200ObjectScene(benchmark::State& state) {
    LoadRepeatedly(state, GeneratedScene(), "scenes/Generated.json");
}
BENCHMARK(BM_Load200ObjectScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ph

BENCHMARK_MAIN();
