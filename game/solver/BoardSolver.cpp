#include "game/solver/BoardSolver.h"

#include <algorithm>
#include <bit>

#include "game/board/BoardRules.h"
#include "platform/core/Hash.h"

namespace ph {
namespace {

constexpr int kNever = 255;

uint64_t Bit(int i) {
    return uint64_t{1} << i;
}

}  // namespace

// A position as the shared line walk sees it. Only rainbow cells change colour in a walk.
struct SolverView {
    using Cell = int;
    static constexpr Cell kNone = -1;
    const BoardSolver& solver;
    const BoardState& state;
    uint64_t colors;

    int next(int c, GridDirection d) const {
        return solver.board_.cells[size_t(c)].link[size_t(LinkIndex(d))];
    }
    bool stone(int c) const { return solver.board_.cells[size_t(c)].stone; }
    bool caged(int c) const { return solver.Caged(state, c); }
    bool figure(int c) const { return (state.figures & Bit(c)) != 0; }
    bool rainbow(int c) const { return solver.board_.cells[size_t(c)].rainbow; }
    CharacterColor color(int c) const {
        int slot = solver.rainbowSlot_[size_t(c)];
        if (slot < 0) return solver.board_.cells[size_t(c)].color;
        return static_cast<CharacterColor>((colors >> (3 * slot)) & 7);
    }
    void setColor(int c, CharacterColor color) {
        int slot = solver.rainbowSlot_[size_t(c)];
        colors = (colors & ~(uint64_t{7} << (3 * slot))) |
                 (uint64_t(static_cast<int>(color)) << (3 * slot));
    }
};

BoardSolver::BoardSolver(RuleBoard board) : board_(std::move(board)) {
    const size_t n = board_.cells.size();
    if (n > kMaxCells) {
        error_ = "a board of " + std::to_string(n) + " cells is more than the solver's " +
                 std::to_string(kMaxCells);
        return;
    }
    rainbowSlot_.assign(n, -1);
    int slots = 0;
    for (size_t i = 0; i < n; ++i) {
        const RuleCell& c = board_.cells[i];
        if (c.rainbow) {
            if (size_t(slots) == kMaxRainbows) {
                error_ = "a board with more than " + std::to_string(kMaxRainbows) +
                         " rainbow cells is more than the solver follows";
                return;
            }
            rainbowSlot_[i] = slots;
            start_.rainbowColors |= uint64_t(static_cast<int>(c.color)) << (3 * slots);
            ++slots;
        }
        if (c.figure && !c.stone) {
            start_.figures |= Bit(int(i));
            if (c.rainbow) rainbowMask_ |= Bit(int(i));
            if (c.bombSteps) {
                bombMask_ |= Bit(int(i));
                bombs_.emplace_back(int(i), *c.bombSteps);
            }
        }
    }

    groupableDir_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        groupableDir_[i].fill(-1);
        for (const auto& [to, d] : board_.cells[i].groupable)
            if (to >= 0 && size_t(to) < n && LinkIndex(d) >= 0)
                groupableDir_[i][size_t(to)] = int8_t(LinkIndex(d));
    }

    // The lower bound needs lines that run both ways (every board the notation makes).
    bounded_ = true;
    for (size_t i = 0; i < n && bounded_; ++i)
        for (GridDirection d : kLinkOrder) {
            int j = board_.cells[i].link[size_t(LinkIndex(d))];
            if (j >= 0 && board_.cells[size_t(j)].link[size_t(LinkIndex(Opposite(d)))] != int(i))
                bounded_ = false;
        }
    if (!bounded_) return;

    // For each colour: which of its figures share a line with no stone between them, and the
    // least number of such groups that cover each subset of its figures.
    tables_.resize(kCharacterColorCount);
    for (size_t i = 0; i < n; ++i) {
        const RuleCell& c = board_.cells[i];
        if (c.figure && !c.stone && !c.rainbow)
            tables_[size_t(static_cast<int>(c.color))].cells.push_back(int(i));
    }
    const GridDirection axes[4] = {GridDirection::Forward, GridDirection::Left,
                                   GridDirection::ForwardLeft, GridDirection::ForwardRight};
    // Rainbow figures make groups of one figure of a colour possible, at most two for each
    // rainbow figure (see LowerBound).
    maxSingles_ = 2 * std::popcount(rainbowMask_);
    for (ColorTable& t : tables_) {
        const size_t k = t.cells.size();
        if (k == 0 || k > 16) continue;
        std::vector<int> local(n, -1);
        for (size_t a = 0; a < k; ++a)
            local[size_t(t.cells[a])] = int(a);
        // along[a][x]: the colour's figures on both rays of axis x through figure a.
        std::vector<std::array<uint32_t, 4>> along(k);
        for (size_t a = 0; a < k; ++a) {
            for (int x = 0; x < 4; ++x) {
                uint32_t m = 0;
                for (GridDirection d : {axes[x], Opposite(axes[x])}) {
                    for (int c = board_.cells[size_t(t.cells[a])].link[size_t(LinkIndex(d))];
                         c >= 0 && !board_.cells[size_t(c)].stone;
                         c = board_.cells[size_t(c)].link[size_t(LinkIndex(d))])
                        if (local[size_t(c)] >= 0) m |= 1u << local[size_t(c)];
                }
                along[a][size_t(x)] = m;
                t.maxOnLine = std::max(t.maxOnLine, 1 + std::popcount(m));
            }
        }
        const int most = std::min(maxSingles_, int(k));  // more singles than figures never help
        t.groups.resize(size_t(most) + 1);
        for (int singles = 0; singles <= most; ++singles) {
            std::vector<uint8_t>& f = t.groups[size_t(singles)];
            const std::vector<uint8_t>* fewer =
                singles > 0 ? &t.groups[size_t(singles - 1)] : nullptr;
            f.assign(size_t(1) << k, kNever);
            f[0] = 0;
            for (uint32_t mask = 1; mask < (1u << k); ++mask) {
                int a = std::countr_zero(mask);
                uint32_t rest = mask & ~(1u << a);
                int best = fewer && (*fewer)[rest] != kNever ? 1 + (*fewer)[rest] : kNever;
                for (int x = 0; x < 4; ++x) {
                    uint32_t line = along[size_t(a)][size_t(x)] & rest;
                    for (uint32_t sub = line; sub; sub = (sub - 1) & line)
                        if (f[rest & ~sub] != kNever) best = std::min(best, 1 + f[rest & ~sub]);
                }
                f[mask] = uint8_t(std::min(best, int(kNever)));
            }
        }
    }
}

CharacterColor BoardSolver::ColorOf(const BoardState& s, int cell) const {
    SolverView v{*this, s, s.rainbowColors};
    return v.color(cell);
}

bool BoardSolver::Caged(const BoardState& s, int cell) const {
    const RuleCell& c = board_.cells[size_t(cell)];
    return c.caged && (c.keyOf < 0 || (s.figures & Bit(c.keyOf)) != 0);
}

// Walks each line from `from` once, as far as it goes, and calls visit(to, group, size, colours)
// for every cell of the walk the player could drag to: the walk towards it is this walk's start.
template <class Visit>
void BoardSolver::ForEachWalk(const BoardState& s, int from, Visit&& visit) const {
    if ((s.figures & Bit(from)) == 0 || Caged(s, from)) return;
    const auto& dirs = groupableDir_[size_t(from)];
    std::vector<int> group;
    group.reserve(16);
    uint64_t colors[16];
    for (int d = 0; d < 8; ++d) {
        if (board_.cells[size_t(from)].link[size_t(d)] < 0) continue;
        SolverView view{*this, s, s.rainbowColors};
        group.assign(1, from);
        size_t joined = 0;
        WalkLine(view, group, kLinkOrder[d], SolverView::kNone, [&](int) {
            if (joined < 16) colors[joined] = view.colors;
            ++joined;
        });
        for (size_t k = 1; k < group.size() && k <= 16; ++k)
            if (dirs[size_t(group[k])] == d) visit(group[k], group.data(), k + 1, colors[k - 1]);
    }
}

std::optional<BoardState> BoardSolver::Finish(const BoardState& s, const int* group, size_t size,
                                              uint64_t colors, bool* exploded) const {
    BoardState next = s;
    next.rainbowColors = colors;
    // The group's colour: that of its last figure that is not a rainbow figure.
    SolverView view{*this, s, colors};
    CharacterColor groupColor = view.color(group[0]);
    for (size_t i = 0; i < size; ++i)
        if (!board_.cells[size_t(group[i])].rainbow) groupColor = view.color(group[i]);
    const size_t goneFirst = FiguresGoneBeforeBombsCount(board_.family, size);
    for (size_t i = 0; i < goneFirst; ++i)
        next.figures &= ~Bit(group[i]);
    next.moves = s.moves + 1;
    for (const auto& [cell, steps] : bombs_) {
        int left = steps - s.moves;
        bool onBoard = (next.figures & Bit(cell)) != 0;
        if (BombCountsDown(left, onBoard)) {
            if (exploded) *exploded = true;
            return std::nullopt;
        }
    }
    for (size_t i = goneFirst; i < size; ++i)
        next.figures &= ~Bit(group[i]);
    // The scissors give every rainbow figure they cut the group's colour, on its cell too.
    if (board_.family == CharacterType::Button) {
        SolverView after{*this, next, next.rainbowColors};
        for (size_t i = 0; i < size; ++i)
            if (board_.cells[size_t(group[i])].rainbow) after.setColor(group[i], groupColor);
        next.rainbowColors = after.colors;
    }
    if ((next.figures & bombMask_) == 0) next.moves = 0;
    return next;
}

std::vector<BoardSolver::Next> BoardSolver::Moves(const BoardState& s) const {
    std::vector<Next> out;
    AppendMoves(s, out);
    return out;
}

void BoardSolver::AppendMoves(const BoardState& s, std::vector<Next>& out) const {
    const bool button = board_.family == CharacterType::Button;
    for (uint64_t left = s.figures; left; left &= left - 1) {
        int from = std::countr_zero(left);
        ForEachWalk(s, from, [&](int to, const int* group, size_t size, uint64_t colors) {
            // Without rainbow figures or scissors, a group made from either end is the same
            // move: it is tried from its lower end only.
            if (!button && bounded_ && to < from) {
                bool plain = true;
                for (size_t i = 0; i < size; ++i)
                    if (board_.cells[size_t(group[i])].rainbow) plain = false;
                if (plain) return;
            }
            if (auto next = Finish(s, group, size, colors, nullptr))
                out.push_back({{from, to}, *next});
        });
    }
}

std::optional<BoardState> BoardSolver::Play(const BoardState& s, SolverMove m,
                                            std::vector<int>* group, bool* exploded) const {
    if (exploded) *exploded = false;
    if (group) group->clear();
    if (m.from < 0 || m.to < 0 || size_t(m.from) >= board_.cells.size() ||
        size_t(m.to) >= board_.cells.size())
        return std::nullopt;
    std::optional<BoardState> result;
    bool found = false;
    ForEachWalk(s, m.from, [&](int to, const int* g, size_t size, uint64_t colors) {
        if (to != m.to || found) return;
        found = true;
        result = Finish(s, g, size, colors, exploded);
        if (result && group) group->assign(g, g + size);
    });
    return result;
}

// The fewest groups that can take the colour's figures still on the board with up to `singles`
// single-figure groups, or kNever.
static int GroupsFor(const std::vector<int>& cells, const std::vector<std::vector<uint8_t>>& groups,
                     int maxOnLine, uint64_t figures, int singles) {
    uint32_t mask = 0;
    int count = 0;
    for (size_t a = 0; a < cells.size(); ++a)
        if (figures & Bit(cells[a])) {
            mask |= 1u << a;
            ++count;
        }
    if (count == 0) return 0;
    if (groups.empty()) return (count + maxOnLine - 1) / maxOnLine;  // too many for a table
    return groups[size_t(std::min(singles, int(groups.size()) - 1))][mask];
}

std::vector<CharacterColor> BoardSolver::StrandedColors(const BoardState& s) const {
    std::vector<CharacterColor> out;
    if (!bounded_) return out;
    const int singles = 2 * std::popcount(s.figures & rainbowMask_);
    for (size_t c = 0; c < tables_.size(); ++c) {
        const ColorTable& t = tables_[c];
        if (GroupsFor(t.cells, t.groups, t.maxOnLine, s.figures, singles) == kNever)
            out.push_back(static_cast<CharacterColor>(c));
    }
    return out;
}

// Every move takes, of each colour, figures along one line (a part). A part of one figure needs a
// rainbow figure in the move, and a move has two parts only when a rainbow figure starts it and
// its first figure is not beside it: so with R rainbow figures left there are at most 2R single
// parts and the moves are at least the parts less R.
int BoardSolver::LowerBound(const BoardState& s) const {
    if (!bounded_) return 0;
    const int rainbows = std::popcount(s.figures & rainbowMask_);
    // best[b]: the fewest parts of the colours so far with at most b single parts.
    constexpr int kMostBudget = 16;
    const int budget = 2 * rainbows;
    std::array<int, kMostBudget + 1> best{};
    for (const ColorTable& t : tables_) {
        if (t.cells.empty()) continue;
        if (budget > kMostBudget) {  // singles enough for anything: each colour on its own
            int f = GroupsFor(t.cells, t.groups, t.maxOnLine, s.figures, budget);
            if (f == kNever) return kDead;
            best[0] += f;
            continue;
        }
        std::array<int, kMostBudget + 1> parts{}, next{};
        for (int b = 0; b <= budget; ++b) {
            int f = GroupsFor(t.cells, t.groups, t.maxOnLine, s.figures, b);
            parts[size_t(b)] = f == kNever ? kDead : f;
        }
        for (int b = 0; b <= budget; ++b) {
            next[size_t(b)] = kDead;
            for (int j = 0; j <= b; ++j)
                next[size_t(b)] = std::min(next[size_t(b)], best[size_t(b - j)] + parts[size_t(j)]);
        }
        best = next;
    }
    int total = best[size_t(budget > kMostBudget ? 0 : budget)];
    if (total >= kDead) return kDead;
    return std::max(0, total - rainbows);
}

// ---- Search -------------------------------------------------------------------------------

size_t BoardStateHash::operator()(const BoardState& s) const {
    return size_t(HashOf(s.figures, s.rainbowColors, s.moves));
}

BoardSearch::BoardSearch(RuleBoard board, SearchOptions options)
    : solver_(std::move(board)), options_(options) {
    if (!solver_.error().empty() || solver_.board().lost) {
        done_ = true;
        verdict_ = solver_.error().empty() ? SolveVerdict::Unsolvable : SolveVerdict::Undecided;
        return;
    }
    Push(solver_.Start(), UINT32_MAX, {}, 0);
}

BoardSearch::BoardSearch(RuleBoard board, BoardState start, SearchOptions options)
    : solver_(std::move(board)), options_(options) {
    if (!solver_.error().empty() || solver_.board().lost) {
        done_ = true;
        verdict_ = solver_.error().empty() ? SolveVerdict::Unsolvable : SolveVerdict::Undecided;
        return;
    }
    Push(start, UINT32_MAX, {}, 0);
}

void BoardSearch::Push(const BoardState& s, uint32_t parent, SolverMove move, int g) {
    int h = solver_.LowerBound(s);
    if (h >= BoardSolver::kDead) return;
    auto [it, fresh] = best_.try_emplace(s, uint32_t(nodes_.size()));
    if (!fresh) {
        if (options_.weight == 0 || nodes_[it->second].g <= g) return;  // seen before
        it->second = uint32_t(nodes_.size());
    }
    nodes_.push_back({s, parent, move, g});
    if (options_.weight == 0) {
        path_.push_back({it->second, {}});
        return;
    }
    open_.push({g + options_.weight * h, g, it->second});
}

void BoardSearch::Finish(SolveVerdict v, uint32_t goal) {
    done_ = true;
    verdict_ = v;
    solution_.clear();
    for (uint32_t i = goal; i != UINT32_MAX && nodes_[i].parent != UINT32_MAX; i = nodes_[i].parent)
        solution_.push_back(nodes_[i].move);
    std::reverse(solution_.begin(), solution_.end());
    // The tables are not needed once the answer is known.
    open_ = {};
    best_.clear();
    path_.clear();
}

// One position of the best-first search; true when the search has ended.
bool BoardSearch::StepBestFirst() {
    for (;;) {
        if (open_.empty()) {
            Finish(SolveVerdict::Unsolvable, UINT32_MAX);
            return true;
        }
        Open top = open_.top();
        open_.pop();
        const Node node = nodes_[top.node];
        // A shorter way here was found since.
        if (best_.find(node.state)->second != top.node) continue;
        if (solver_.Won(node.state)) {
            Finish(SolveVerdict::Solvable, top.node);
            return true;
        }
        ++expanded_;
        scratch_.clear();
        solver_.AppendMoves(node.state, scratch_);
        for (const BoardSolver::Next& next : scratch_)
            Push(next.state, top.node, next.move, node.g + 1);
        return false;
    }
}

// One position of the depth-first search: the moves of the deepest position are tried best
// first; a position met before is never tried again (moves only take figures away, so it was
// tried to the end, or is still being tried on the path).
bool BoardSearch::StepDepthFirst() {
    for (;;) {
        if (path_.empty()) {
            Finish(SolveVerdict::Unsolvable, UINT32_MAX);
            return true;
        }
        Frame& top = path_.back();
        const uint32_t index = top.node;
        if (solver_.Won(nodes_[index].state)) {
            Finish(SolveVerdict::Solvable, index);
            return true;
        }
        if (top.next.empty() && nodes_[index].g >= 0) {
            // First visit: list its moves, best (lowest bound) last.
            nodes_[index].g = -1 - nodes_[index].g;  // marks the moves as listed
            ++expanded_;
            scratch_.clear();
            solver_.AppendMoves(nodes_[index].state, scratch_);
            for (const BoardSolver::Next& next : scratch_) {
                if (best_.count(next.state)) continue;
                int h = solver_.LowerBound(next.state);
                if (h < BoardSolver::kDead) top.next.push_back({h, next});
            }
            std::stable_sort(top.next.begin(), top.next.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            return false;
        }
        if (top.next.empty()) {  // every move from here was tried
            path_.pop_back();
            continue;
        }
        BoardSolver::Next next = top.next.back().second;
        top.next.pop_back();
        Push(next.state, index, next.move, -1 - nodes_[index].g + 1);
    }
}

bool BoardSearch::Run(size_t budget) {
    for (size_t n = 0; !done_ && n < budget; ++n) {
        if (expanded_ >= options_.maxExpanded) {
            Finish(SolveVerdict::Undecided, UINT32_MAX);
            break;
        }
        if (options_.weight == 0 ? StepDepthFirst() : StepBestFirst()) break;
    }
    return done_;
}

}  // namespace ph
