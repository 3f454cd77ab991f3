// A group resolution on a full board: Level01 with a 7 × 7 board of rigid objects, the middle row
// of seven resolved as one group (21 hops), simulated at 1/60 s frames until every figure of the
// group rests at its exit. Reported as frames of simulation per second of wall time; the board is
// loaded outside the timed part.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/MoneyManager.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"

namespace ph {
namespace {

// The middle row is red, the rows around it blue and green, so the board holds 49 figures and
// one group of seven in a line.
const char* kBoard =
    "family VariousObjects\n"
    "session\n"
    "B G B G B G B\nG B G B G B G\nB G B G B G B\n"
    "R R R R R R R\n"
    "G B G B G B G\nB G B G B G B\nG B G B G B G\n"
    "end\n"
    "load Level01\n"
    "frames 1\n";

std::vector<CharacterControl*> ResolveMiddleRow() {
    std::ostringstream out, err;
    Scenario s(out, err);
    if (s.Run(kBoard, "group_bench") != Scenario::kPassed) throw std::runtime_error(err.str());
    GridManager& gm = *FindObjectOfType<GridManager>();
    std::vector<CharacterControl*> figures;
    gm.selectedGrids.clear();
    for (int c = 0; c < 7; ++c) {
        auto* cell = FindScenarioObject("r3c" + std::to_string(c))->GetComponent<GridControl>();
        gm.selectedGrids.emplace_back(cell);
        figures.push_back(cell->currentCharacter->GetComponent<CharacterControl>());
        figures.back()->SetSelected();
    }
    gm.startGrid = gm.selectedGrids.front();
    gm.isSelectedFirstGrid = true;
    gm.currentMovingDirection = GridDirection::Right;
    gm.GroupedAction();
    return figures;
}

// Every figure of the group stands at its exit (20 units to the right, at its own height).
bool AtRest(const std::vector<CharacterControl*>& figures) {
    for (CharacterControl* f : figures)
        if (f->transform().position().x != 20) return false;
    return true;
}

void BM_GroupOfSevenToRest(benchmark::State& state) {
    Engine::Get().Reset();
    Prefs::Close();
    RegisterAllTypes();
    if (!Content::Open(PAIRHOP_CONTENT_DIR)) {
        state.SkipWithError("the content does not open");
        return;
    }
    int64_t frames = 0;
    int perRun = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CharacterControl*> figures = ResolveMiddleRow();
        state.ResumeTiming();
        perRun = 0;
        while (!AtRest(figures) && perRun < 60 * 60) {
            Engine::Get().Frame(1.0 / 60);
            ++perRun;
        }
        frames += perRun;
        state.PauseTiming();
        if (FindObjectOfType<MoneyManager>()->levelEarned_Money != 210)
            state.SkipWithError("the group did not make its 21 hops");
        state.ResumeTiming();
    }
    state.counters["frames_to_rest"] = perRun;
    state.counters["frames_per_second"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    Engine::Get().Reset();
    Content::Close();
}
BENCHMARK(BM_GroupOfSevenToRest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ph

BENCHMARK_MAIN();
