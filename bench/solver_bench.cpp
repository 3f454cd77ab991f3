// The solver behind boardcheck, autoplay and the hint button, on the shipped levels:
// - BM_DecideEveryLevel: every session of every level, decided and solved in least moves (what
//   boardcheck does in CI);
// - BM_HintSearch: the in-game search (depth first) of every session from its start, the
//   slowest of them, as the hint manager runs it (one full search, whatever the slices);
// - BM_HintSlice: one frame's slice of that search (the hint manager's per-frame budget);
// - BM_DeadEnd: deciding that a position can no longer be cleared (Level 1's trap, and the
//   largest session after a first move that loses it, when it has one);
// - BM_ReadLiveBoard: reading the board controller's cells into the solver's board.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/RegisterAllTypes.h"
#include "game/board/GridManager.h"
#include "game/solver/BoardSolver.h"
#include "game/solver/HintManager.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "tools/boardcheck/BoardInput.h"

namespace ph {
namespace {

// Every session of the build's levels, read once.
const std::vector<NamedBoard>& Sessions() {
    static std::vector<NamedBoard> all = [] {
        Log::SetEcho(false);
        RegisterAllTypes();
        if (!Content::Open(PAIRHOP_CONTENT_DIR)) std::abort();
        std::vector<NamedBoard> out;
        const auto& names = Engine::Get().sceneNames();
        for (int i = 1; i < int(names.size()); ++i)
            for (auto& s : LevelOfBuild(i))
                out.push_back(std::move(s));
        Engine::Get().Reset();
        return out;
    }();
    return all;
}

// The session with the most figures (the hardest for the search to take in).
const NamedBoard& Largest() {
    const NamedBoard* best = &Sessions().front();
    auto figures = [](const RuleBoard& b) {
        int n = 0;
        for (const RuleCell& c : b.cells)
            n += c.figure;
        return n;
    };
    for (const NamedBoard& s : Sessions())
        if (figures(s.board) > figures(best->board)) best = &s;
    return *best;
}

// The session whose in-game search (depth first, from the start) expands the most positions.
const NamedBoard& Slowest() {
    static const NamedBoard* slowest = [] {
        const NamedBoard* worst = &Sessions().front();
        size_t most = 0;
        for (const NamedBoard& s : Sessions()) {
            BoardSearch search(s.board, SearchOptions{4'000'000, 0});
            search.Run();
            if (search.expanded() > most) {
                most = search.expanded();
                worst = &s;
            }
        }
        return worst;
    }();
    return *slowest;
}

void BM_DecideEveryLevel(benchmark::State& state) {
    size_t positions = 0;
    for (auto _ : state) {
        positions = 0;
        for (const NamedBoard& s : Sessions()) {
            BoardSearch search(s.board);
            search.Run();
            if (search.verdict() != SolveVerdict::Solvable) state.SkipWithError(s.name.c_str());
            positions += search.expanded();
        }
    }
    state.counters["sessions"] = double(Sessions().size());
    state.counters["positions"] = double(positions);
}
BENCHMARK(BM_DecideEveryLevel)->Unit(benchmark::kMillisecond);

void BM_HintSearch(benchmark::State& state) {
    const NamedBoard& s = Slowest();
    size_t positions = 0;
    for (auto _ : state) {
        BoardSearch search(s.board, SearchOptions{4'000'000, 0});
        search.Run();
        positions = search.expanded();
        benchmark::DoNotOptimize(search.solution().data());
    }
    state.SetLabel(s.name);
    state.counters["positions"] = double(positions);
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMillisecond);

void BM_HintSlice(benchmark::State& state) {
    const NamedBoard& s = Slowest();
    const size_t budget = size_t(HintManager().searchBudget);
    for (auto _ : state) {
        state.PauseTiming();
        BoardSearch search(s.board, SearchOptions{4'000'000, 0});
        state.ResumeTiming();
        search.Run(budget);
        benchmark::DoNotOptimize(search.expanded());
    }
    state.SetLabel(s.name + ", " + std::to_string(budget) + " positions");
}
BENCHMARK(BM_HintSlice)->Unit(benchmark::kMicrosecond);

// A position with no way out: Level 1's second session after its trap move, or the largest
// session after its first losing opening.
void BM_DeadEnd(benchmark::State& state) {
    const NamedBoard* s = &Sessions().front();
    if (state.range(0) == 0) {
        for (const NamedBoard& n : Sessions())
            if (n.name == "Level01/Session2") s = &n;
    } else {
        s = &Largest();
    }
    BoardSolver solver(s->board);
    std::optional<BoardState> lost;
    for (const BoardSolver::Next& next : solver.Moves(solver.Start())) {
        BoardSearch probe(s->board, next.state, SearchOptions{200000, 1});
        probe.Run();
        if (probe.verdict() == SolveVerdict::Unsolvable) {
            lost = next.state;
            break;
        }
    }
    if (!lost) {
        state.SkipWithError("no opening loses this board");
        return;
    }
    size_t positions = 0;
    for (auto _ : state) {
        BoardSearch search(s->board, *lost, SearchOptions{4'000'000, 0});
        search.Run();
        positions = search.expanded();
    }
    state.SetLabel(s->name);
    state.counters["positions"] = double(positions);
}
BENCHMARK(BM_DeadEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadLiveBoard(benchmark::State& state) {
    const NamedBoard& largest = Largest();
    const auto& names = Engine::Get().sceneNames();
    int index = -1;
    for (int i = 0; i < int(names.size()); ++i)
        if (largest.name.rfind(names[size_t(i)] + "/", 0) == 0) index = i;
    if (index < 0 || !Engine::Get().LoadSceneNow(index)) {
        state.SkipWithError("the level did not load");
        return;
    }
    auto* board = FindObjectOfType<GridManager>();
    for (auto _ : state) {
        RuleBoard b = RuleBoardFromLive(*board);
        benchmark::DoNotOptimize(b.cells.data());
    }
    state.SetLabel(names[size_t(index)] + " session 1");
    Engine::Get().Reset();
}
BENCHMARK(BM_ReadLiveBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ph

BENCHMARK_MAIN();
