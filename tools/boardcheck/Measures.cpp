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
    std::unordered_set<BoardState, BoardStateHash> seen;
    for (BoardSolver::Next& n : solver.Moves(s))
        if (seen.insert(n.state).second) out.push_back(std::move(n));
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

// The random and the careful player on one board. What they can play from a position (the
// distinct positions its moves lead to, and whether each strands a figure in plain sight) is
// worked out once: every play-through starts from the same positions.
class Players {
  public:
    Players(const BoardSolver& solver, Clearability& clear) : solver_(solver), clear_(clear) {}

    // One play-through: the notices met on the way to an empty board.
    int PlayThrough(std::mt19937_64& random, bool careful) {
        BoardState s = solver_.Start();
        int notices = 0;
        std::vector<BoardState> undone;  // positions left by moves undone from the current one
        std::vector<const BoardState*> open;
        while (!solver_.Won(s)) {
            open.clear();
            for (const Option& o : OptionsOf(s)) {
                if (std::find(undone.begin(), undone.end(), o.next) != undone.end()) continue;
                if (careful && o.strands) continue;
                open.push_back(&o.next);
            }
            // A position that can be cleared always has a move that keeps it so (and such a
            // move strands nothing); only a search cut short leaves none.
            if (open.empty() || clear_.exhausted()) return notices;
            const BoardState next = *open[size_t(random() % open.size())];
            if (clear_.Clearable(next)) {
                s = next;
                undone.clear();
            } else {
                ++notices;
                undone.push_back(next);
            }
        }
        return notices;
    }

  private:
    struct Option {
        BoardState next;
        bool strands;
    };
    const std::vector<Option>& OptionsOf(const BoardState& s) {
        auto [it, fresh] = options_.try_emplace(s);
        if (fresh)
            for (const BoardSolver::Next& n : DistinctMoves(solver_, s))
                it->second.push_back({n.state, StrandsInPlainSight(solver_, n.state)});
        return it->second;
    }

    const BoardSolver& solver_;
    Clearability& clear_;
    std::unordered_map<BoardState, std::vector<Option>, BoardStateHash> options_;
};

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
        Players players(solver, clear);
        long dead = 0, hidden = 0;
        for (int i = 0; i < options.playThroughs; ++i)
            dead += players.PlayThrough(random, false);
        for (int i = 0; i < options.playThroughs; ++i)
            hidden += players.PlayThrough(random, true);
        const double n = std::max(1, options.playThroughs);
        m.deadEnds = double(dead) / n;
        m.hiddenTraps = double(hidden) / n;
    }
    m.decided = !clear.exhausted();
    m.positions = clear.expanded();
    return m;
}

}  // namespace ph
