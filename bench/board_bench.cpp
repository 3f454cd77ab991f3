// Taking over a session: GridManager::CheckNewSession on square boards of the real cell template
// (all six colours and a few rainbows), from 5 x 5 to the largest board a level may have, 100 x
// 100. The cells are indexed by place, so the neighbour scan and the groupable test look at the
// cells near each cell and on its lines rather than at every cell: the time grows close to
// linearly with the cells (the lines themselves grow with the side).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/RegisterAllTypes.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/flow/GameManager.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

void BM_CheckNewSession(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Log::SetEcho(false);
    Engine::Get().Reset();
    RegisterAllTypes();
    if (!Content::Open(PAIRHOP_CONTENT_DIR)) std::abort();
    GameObject* cellTemplate = Templates::Find("Cell");
    if (!cellTemplate) {
        state.SkipWithError("no Cell template");
        return;
    }
    GameObject::Create("Game")->AddComponent<GameManager>();
    auto* board = GameObject::Create("Board")->AddComponent<GridManager>();
    board->GridWidth = 1;
    GameObject* session = GameObject::Create("Session");
    std::vector<GridControl*> cells;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            GameObject* go = Instantiate(*cellTemplate, &session->transform());
            go->transform().SetPosition(
                {float(c) - float(side - 1) / 2, 0, float(side - 1) / 2 - float(r)});
            auto* cell = go->GetComponent<GridControl>();
            cell->characterColor = static_cast<CharacterColor>((r * 3 + c) % 6);
            cell->isRainbow = (r * side + c) % 7 == 3;
            cell->withCharacter = (r + c) % 5 != 0;
            cells.push_back(cell);
        }
    }
    for (auto _ : state) {
        // Each session is a fresh copy with empty lists; emptying them stands in for the copy.
        state.PauseTiming();
        for (GridControl* cell : cells)
            cell->LevelGenSetting();
        state.ResumeTiming();
        board->CheckNewSession(session);
        benchmark::DoNotOptimize(board->remainingCharacterCount);
    }
    state.counters["cells"] = double(cells.size());
    Engine::Get().Reset();
    Content::Close();
}
BENCHMARK(BM_CheckNewSession)->Arg(5)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ph

BENCHMARK_MAIN();
