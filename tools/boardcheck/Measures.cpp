#include "tools/boardcheck/Measures.h"

#include <algorithm>
#include <random>
#include <unordered_set>

#include "game/board/BoardRules.h"

namespace ph {

Clearability::Clearability(const BoardSolver& solver, size_t maxPositions)
    : solver_(solver), maxPositions_(maxPositions) {}

bool Clearability::Clearable(const BoardState& s) {
    if (solver_.Won(s)) return true;
    if (auto it = known_.find(s); it != known_.end()) return it->second;
    if (exhausted_) return false;
    if (solver_.LowerBound(s) >= BoardSolver::kDead) return known_[s] = false;
    if (++expanded_ > maxPositions_) {
        exhausted_ = true;
        return false;
    }
    // The likeliest way first: the moves whose positions need the fewest moves still.
    std::vector<std::pair<int, BoardState>> next;
    for (const BoardSolver::Next& n : solver_.Moves(s)) {
        int h = solver_.LowerBound(n.state);
        if (h < BoardSolver::kDead) next.emplace_back(h, n.state);
    }
    std::stable_sort(next.begin(), next.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bool clearable = false;
    for (const auto& [h, state] : next)
        if (Clearable(state)) {
            clearable = true;
            break;
        }
    if (exhausted_) return false;  // an answer cut short is not remembered
    return known_[s] = clearable;
}

std::vector<BoardSolver::Next> DistinctMoves(const BoardSolver& solver, const BoardState& s) {
    std::vector<BoardSolver::Next> out;
    for (BoardSolver::Next& n : solver.Moves(s)) {
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const BoardSolver::Next& o) { return o.state == n.state; });
        if (!seen) out.push_back(std::move(n));
    }
    return out;
}

bool StrandsInPlainSight(const BoardSolver& solver, const BoardState& s) {
    const RuleBoard& b = solver.board();
    for (size_t i = 0; i < b.cells.size(); ++i) {
        if ((s.figures >> i & 1) == 0) continue;
        const RuleCell& c = b.cells[i];
        const CharacterColor colour = solver.ColorOf(s, int(i));
        bool partner = false;
        for (size_t d = 0; d < 8 && !partner; ++d) {
            for (int j = c.link[d]; j >= 0 && !partner; j = b.cells[size_t(j)].link[d]) {
                const RuleCell& o = b.cells[size_t(j)];
                if (o.stone) break;
                if ((s.figures >> j & 1) == 0) continue;
                partner = c.rainbow != o.rainbow || (!c.rainbow && solver.ColorOf(s, j) == colour);
            }
        }
        if (!partner) return true;
    }
    return false;
}

namespace {

// One play-through: the notices met on the way to an empty board.
int PlayThrough(const BoardSolver& solver, Clearability& clear, std::mt19937_64& random,
                bool careful) {
    BoardState s = solver.Start();
    int notices = 0;
    std::vector<BoardState> undone;  // positions left by moves undone from the current one
    while (!solver.Won(s)) {
        std::vector<BoardSolver::Next> open;
        for (BoardSolver::Next& n : DistinctMoves(solver, s)) {
            if (std::find(undone.begin(), undone.end(), n.state) != undone.end()) continue;
            if (careful && StrandsInPlainSight(solver, n.state)) continue;
            open.push_back(std::move(n));
        }
        // A position that can be cleared always has a move that keeps it so (and such a move
        // strands nothing); only a search cut short leaves none.
        if (open.empty() || clear.exhausted()) return notices;
        const BoardState& next = open[size_t(random() % open.size())].state;
        if (clear.Clearable(next)) {
            s = next;
            undone.clear();
        } else {
            ++notices;
            undone.push_back(next);
        }
    }
    return notices;
}

}  // namespace

BoardMeasures MeasureBoard(const RuleBoard& board, const MeasureOptions& options) {
    BoardMeasures m;
    BoardSolver solver(board);
    if (!solver.error().empty() || board.lost) {
        m.decided = solver.error().empty();
        return m;
    }
    Clearability clear(solver, options.maxPositions);
    m.clearable = clear.Clearable(solver.Start());
    if (m.clearable) {
        for (const BoardSolver::Next& n : DistinctMoves(solver, solver.Start())) {
            ++m.openings;
            if (!clear.Clearable(n.state)) ++m.losingOpenings;
        }
        std::mt19937_64 random(options.seed);
        long dead = 0, hidden = 0;
        for (int i = 0; i < options.playThroughs; ++i)
            dead += PlayThrough(solver, clear, random, false);
        for (int i = 0; i < options.playThroughs; ++i)
            hidden += PlayThrough(solver, clear, random, true);
        const double n = std::max(1, options.playThroughs);
        m.deadEnds = double(dead) / n;
        m.hiddenTraps = double(hidden) / n;
    }
    m.decided = !clear.exhausted();
    m.positions = clear.expanded();
    return m;
}

}  // namespace ph
