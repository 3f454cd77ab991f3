#include "bench/pairhop/HeadlessBenchmarks.h"

#include <benchmark/benchmark.h>

#include <string>

#include "bench/pairhop/Allocations.h"
#include "bench/pairhop/Levels.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Core.h"

namespace ph::bench {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Loads the level or skips the benchmark with the reason.
bool Load(benchmark::State& state, const std::string& script) {
    std::string error;
    if (!OpenGame()) {
        state.SkipWithError("the content does not open");
        return false;
    }
    if (!Play(script, error)) {
        state.SkipWithError(("the level did not load: " + error).c_str());
        return false;
    }
    return true;
}

// A whole frame of the level with nothing moving: the board has come in, every pop-in and count
// has settled (five seconds), no touch. The objects family unless told (the levels use all three;
// cube people keep an idle animation going).
void AtRestOf(benchmark::State& state, const char* family) {
    const int side = static_cast<int>(state.range(0));
    if (!Load(state, LevelScript(family, BoardRows(side), 300))) return;
    long long before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        Engine::Get().Frame(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(AllocationCount() - before) / double(frames);
    state.counters["cells"] = double(side * side);
    CloseGame();
}

void AtRest(benchmark::State& state) {
    AtRestOf(state, "VariousObjects");
}

// A frame while the middle row of seven hops off a 7 x 7 board: the first 45 frames after the
// release, each cycle undone and settled outside the timing.
void MidJump(benchmark::State& state) {
    const std::string release = "down r3c0\ndrag r3c6\nup\n";
    if (!Load(state, LevelScript("VariousObjects", BoardRows(7, 3), 300, release))) return;
    int sinceRelease = 0;
    std::string error;
    for (auto _ : state) {
        if (sinceRelease == 45) {
            state.PauseTiming();
            if (!Play("call GameManager.ButtonBackPressed\nframes 90\n" + release, error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            sinceRelease = 0;
            state.ResumeTiming();
        }
        Engine::Get().Frame(kFrame);
        ++sinceRelease;
    }
    CloseGame();
}

// Taking over a 10 x 10 session as a restart does: the copy of the session's template, its cells
// awake and the board's lists built, then the frame in which the cells spawn their figures. The
// replaced copy slides away outside the timing.
void SessionActivation(benchmark::State& state) {
    if (!Load(state, LevelScript("VariousObjects", BoardRows(10), 180))) return;
    LevelManager* level = FindObjectOfType<LevelManager>();
    if (!level) {
        state.SkipWithError("no LevelManager");
        return;
    }
    for (auto _ : state) {
        level->RestartCurrentSession();
        Engine::Get().Frame(kFrame);
        state.PauseTiming();
        for (int i = 0; i < 150; ++i)  // the slide (2 s) ends and the old copy goes
            Engine::Get().Frame(kFrame);
        state.ResumeTiming();
    }
    CloseGame();
}

}  // namespace

void RegisterHeadlessBenchmarks() {
    benchmark::RegisterBenchmark("Headless/AtRest", AtRest)
        ->ArgName("side")
        ->Arg(2)
        ->Arg(7)
        ->Arg(10)
        ->Arg(20)
        ->Unit(benchmark::kMicrosecond);
    for (const char* family : {"Cubeman", "Button"})
        benchmark::RegisterBenchmark(("Headless/AtRest/" + std::string(family)).c_str(),
                                     [family](benchmark::State& s) { AtRestOf(s, family); })
            ->ArgName("side")
            ->Arg(7)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Headless/MidJump7x7", MidJump)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Headless/SessionActivation10x10", SessionActivation)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace ph::bench
