#include "bench/pairhop/DesktopBenchmarks.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/pairhop/Levels.h"
#include "platform/core/Core.h"
#include "platform/gl/FrameRenderer.h"
#include "platform/gl/Gl.h"
#include "platform/gl/PassTimer.h"
#include "platform/sdl/Desktop.h"

namespace ph::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmup = 30;
constexpr int kFrames = 300;
constexpr int kPassFrames = 120;                    // frames of the pass-by-pass breakdown
constexpr int kGrowthSides[] = {4, 7, 10, 14, 20};  // the boards of the growth table

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times whole frames (the game's frame, drawing, the copy into the window and the swap, until
// llvmpipe's threads are done); `pose` moves the scene before each.
template <class Pose>
void Measure(benchmark::State& state, Pose&& pose) {
    int frame = 0;
    for (; frame < kWarmup; ++frame) {
        pose(float(frame) / 60.0f);
        Engine::Get().Frame(1.0 / 60.0);
        glFinish();
    }
    std::vector<double> ms;
    double cpuStart = CpuMs();
    for (auto _ : state) {
        auto start = Clock::now();
        pose(float(frame++) / 60.0f);
        Engine::Get().Frame(1.0 / 60.0);
        glFinish();
        double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        ms.push_back(took * 1e3);
    }
    if (ms.empty()) return;
    double cpu = (CpuMs() - cpuStart) / double(ms.size());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * double(ms.size())))];
    };
    state.counters["mean_ms"] = sum / double(ms.size());
    state.counters["p50_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["cpu_ms"] = cpu;  // every thread of the process, llvmpipe's too
    state.counters["draws"] = Desktop::renderer()->drawCalls();
    state.counters["triangles"] = double(Desktop::renderer()->meshTriangles());
}

// The same frames with a clock on every pass of the renderer: milliseconds per frame of each
// (the game's frame before drawing is "game", after the swap "rest"), as counters "<pass> ms".
template <class Pose>
void MeasurePasses(benchmark::State& state, Pose&& pose) {
    RenderContext& ctx = Desktop::renderer()->context();
    for (int frame = 0; frame < kWarmup; ++frame) {
        pose(float(frame) / 60.0f);
        Engine::Get().Frame(1.0 / 60.0);
    }
    PassTimer timer;
    ctx.passTimer = &timer;
    int frame = kWarmup;
    for (auto _ : state) {
        timer.StartFrame();
        auto start = Clock::now();
        pose(float(frame++) / 60.0f);
        Engine::Get().Frame(1.0 / 60.0);
        timer.Mark("rest");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    ctx.passTimer = nullptr;
    for (const auto& [pass, ms] : timer.totals())
        state.counters[pass + " ms"] = ms / std::max(timer.frames(), 1);
}

// Times frames, or with `passes` each pass of them.
template <class Pose>
void Frames(benchmark::State& state, bool passes, Pose&& pose) {
    if (passes)
        MeasurePasses(state, pose);
    else
        Measure(state, pose);
}

void EmptyFrame(benchmark::State& state) {
    Engine::Get().Reset();
    Measure(state, [](float) {});
}

// A 7 x 7 session of every colour on the first level, a rainbow figure, a bomb and a key among
// the figures.
const char* kRows =
    "R B Y G P A R\n"
    "B Y G P A R B\n"
    "Y B B B B A Y\n"
    "G P A R B Y G\n"
    "P A *R Bb9 Y G P\n"
    "A R B Yk G P A\n"
    "R B Y G P A R\n";

// Four blue figures of the third row picked with the guide line drawn, the finger held.
const char* kSelect = "down r2c1\nframes 2\ndrag r2c2\nframes 2\ndrag r2c3\nframes 2\ndrag r2c4\n";

// The figures of the board (children of its cells that are figures).
std::vector<Transform*> BoardFigures() {
    std::vector<Transform*> out;
    const TypeInfo* figure = TypeRegistry::Find("CharacterControl");
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            char name[16];
            std::snprintf(name, sizeof name, "r%dc%d", r, c);
            GameObject* cell = GameObject::Find(name);
            if (!cell || !figure) continue;
            for (Transform* child : cell->transform().children())
                if (child->gameObject().GetComponent(*figure)) out.push_back(child);
        }
    return out;
}

// The board standing still: loaded, settled, then `touch` played (nothing: at rest; kSelect:
// selecting, the finger held still).
void Still(benchmark::State& state, const char* family, const char* touch, bool passes) {
    std::string error;
    if (!OpenGame() || !Play(LevelScript(family, kRows, 120, touch), error)) {
        state.SkipWithError(("the board did not play: " + error).c_str());
        return;
    }
    Frames(state, passes, [](float) {});
    CloseGame();
}

// A side x side board at rest with the camera fitted to it (half a cell of margin), for the
// growth of a frame with the board.
void Growth(benchmark::State& state, const char* family) {
    const int side = static_cast<int>(state.range(0));
    std::string error;
    const float camSize = float(side) + 0.5f;
    if (!OpenGame() || !Play(LevelScript(family, BoardRows(side), 180, "", camSize), error)) {
        state.SkipWithError(("the board did not play: " + error).c_str());
        return;
    }
    Measure(state, [](float) {});
    state.counters["cells"] = double(side * side);
    CloseGame();
}

// The board mid-jump: four figures selected and the guide line drawn while every figure is
// somewhere in a hop (height and phase differ by figure and move on each frame), so shadows,
// rims and the depth order change every frame.
void MidJump(benchmark::State& state, const char* family, bool passes) {
    std::string error;
    if (!OpenGame() || !Play(LevelScript(family, kRows, 120, kSelect), error)) {
        state.SkipWithError(("the board did not play: " + error).c_str());
        return;
    }
    std::vector<Transform*> figures = BoardFigures();
    std::vector<Vector3> rest;
    for (Transform* t : figures)
        rest.push_back(t->localPosition);
    Frames(state, passes, [&](float t) {
        for (size_t i = 0; i < figures.size(); ++i) {
            float phase = std::fmod(t * 1.4f + float(i) * 0.137f, 1.0f);
            figures[i]->localPosition = rest[i] + Vector3(0, 3.6f * phase * (1.0f - phase), 0);
        }
    });
    CloseGame();
}

}  // namespace

void RegisterDesktopBenchmarks() {
    auto frames = [](benchmark::internal::Benchmark* b, int count) {
        b->Iterations(count)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    frames(benchmark::RegisterBenchmark("Desktop/EmptyFrame", EmptyFrame), kFrames);
    for (bool passes : {false, true}) {
        const std::string suffix = passes ? "/Passes" : "";
        const int count = passes ? kPassFrames : kFrames;
        for (const char* family : {"VariousObjects", "Cubeman", "Button"}) {
            const std::string name = std::string("Desktop/") + family;
            frames(benchmark::RegisterBenchmark((name + "/AtRest" + suffix).c_str(), Still, family,
                                                "", passes),
                   count);
            frames(benchmark::RegisterBenchmark((name + "/Selecting" + suffix).c_str(), Still,
                                                family, kSelect, passes),
                   count);
            frames(benchmark::RegisterBenchmark((name + "/MidJump" + suffix).c_str(), MidJump,
                                                family, passes),
                   count);
        }
    }
    for (const char* family : {"VariousObjects", "Cubeman", "Button"}) {
        auto* b =
            benchmark::RegisterBenchmark((std::string("Desktop/") + family + "/Growth").c_str(),
                                         [family](benchmark::State& s) { Growth(s, family); });
        b->ArgName("side");
        for (int side : kGrowthSides)
            b->Arg(side);
        frames(b, kFrames);
    }
}

}  // namespace ph::bench
