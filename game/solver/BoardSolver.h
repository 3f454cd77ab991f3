#pragma once
// Decides whether a board can be cleared and finds a solution with the least moves, on the
// game's own rules (BoardRules.h): the moves are the selections a player makes by dragging from
// a figure to another on one of its lines, bombs count every move and explode at zero while their
// figure is on the board, a key opens its cage when its figure leaves, and on button boards only
// the first figure of a group is gone when the move's bombs count.
//
// A position is settled: every figure of a move has left before the next move. (On button boards
// a player who is quick can start a line through figures the scissors have not reached yet; the
// solver does not count on that.)
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/solver/RuleBoard.h"

namespace ph {

// A position of play on a RuleBoard.
struct BoardState {
    uint64_t figures = 0;        // bit i: cell i holds a figure on the board
    uint64_t rainbowColors = 0;  // the current colour of each rainbow cell, three bits each
    int moves = 0;               // moves made, while a bomb is still on the board (else 0)
    bool operator==(const BoardState&) const = default;
};

// A hash of a position, for tables of the positions met.
struct BoardStateHash {
    size_t operator()(const BoardState& s) const;
};

// A move as the player makes it: touch `from`, drag to `to`.
struct SolverMove {
    int from = -1;
    int to = -1;
    bool operator==(const SolverMove&) const = default;
};

// The rules applied to positions of one board.
class BoardSolver {
  public:
    static constexpr int kDead = 1 << 20;  // a lower bound meaning: this position can never clear
    static constexpr size_t kMaxCells = 64;
    static constexpr size_t kMaxRainbows = 21;

    explicit BoardSolver(RuleBoard board);
    // Why the board cannot be searched (too many cells or rainbow cells), or empty.
    const std::string& error() const { return error_; }
    const RuleBoard& board() const { return board_; }

    // The position the board was made in.
    BoardState Start() const { return start_; }
    bool Won(const BoardState& s) const { return s.figures == 0; }
    // The current colour of a cell.
    CharacterColor ColorOf(const BoardState& s, int cell) const;
    // Whether a cell's cage is still closed (its key's figure is still on the board).
    bool Caged(const BoardState& s, int cell) const;

    // Every move open in a position, with the position it leads to; moves that explode a bomb
    // are left out. Of two moves that leave the same position, one may be left out.
    struct Next {
        SolverMove move;
        BoardState state;
    };
    std::vector<Next> Moves(const BoardState& s) const;
    // The position after a move, or nothing when the move is not open or a bomb explodes (then
    // `exploded` is set). `group` receives the cells of the group, start first.
    std::optional<BoardState> Play(const BoardState& s, SolverMove m,
                                   std::vector<int>* group = nullptr,
                                   bool* exploded = nullptr) const;
    // A lower bound on the moves still needed, or kDead (a figure can never find a partner).
    int LowerBound(const BoardState& s) const;
    // The colours whose figures can never all be grouped, whatever is played first (their lines
    // cannot cover them with groups of two or more).
    std::vector<CharacterColor> StrandedColors(const BoardState& s) const;
    // Appends the moves of a position to `out` (as Moves does, without a fresh list).
    void AppendMoves(const BoardState& s, std::vector<Next>& out) const;

  private:
    friend struct SolverView;
    // Walks every line from `from` and calls visit(to, group, colours) for each reachable
    // touched cell.
    template <class Visit>
    void ForEachWalk(const BoardState& s, int from, Visit&& visit) const;
    std::optional<BoardState> Finish(const BoardState& s, const int* group, size_t size,
                                     uint64_t colors, bool* exploded) const;

    RuleBoard board_;
    std::string error_;
    BoardState start_;
    std::vector<int> rainbowSlot_;  // per cell, its slot in rainbowColors or -1
    uint64_t bombMask_ = 0;
    std::vector<std::pair<int, int>> bombs_;  // cell, moves left at the start
    // Lower bound tables: per colour, its figures and, for each subset of them, the least number
    // of groups along lines that cover it, when up to k of the groups may be single figures
    // (a rainbow figure makes a group of one figure of a colour).
    struct ColorTable {
        std::vector<int> cells;
        std::vector<std::vector<uint8_t>> groups;  // [k][subset]
        int maxOnLine = 1;
    };
    std::vector<ColorTable> tables_;
    int maxSingles_ = 0;
    // Per cell, the direction (its index in kLinkOrder) of each cell it may group with, or -1.
    std::vector<std::array<int8_t, kMaxCells>> groupableDir_;
    uint64_t rainbowMask_ = 0;
    bool bounded_ = false;  // the board's lines are regular enough for the lower bound
};

enum class SolveVerdict { Solvable, Unsolvable, Undecided };

struct SearchOptions {
    size_t maxExpanded = 4'000'000;  // positions expanded before the search gives up
    // 1: least moves; more: the lower bound weighs more, a solution is found sooner; 0: depth
    // first, best-looking move first, the first solution found (fastest when there are many).
    int weight = 1;
};

// A best-first search (least moves first) that can run in slices, so a frame never waits long.
class BoardSearch {
  public:
    BoardSearch(RuleBoard board, SearchOptions options = {});
    BoardSearch(RuleBoard board, BoardState start, SearchOptions options = {});
    // Expands up to `budget` positions; true when the search has ended (see verdict()).
    bool Run(size_t budget = SIZE_MAX);
    bool done() const { return done_; }
    SolveVerdict verdict() const { return verdict_; }
    // The moves of the solution found, first move first.
    const std::vector<SolverMove>& solution() const { return solution_; }
    size_t expanded() const { return expanded_; }
    size_t positions() const { return nodes_.size(); }
    const BoardSolver& solver() const { return solver_; }

  private:
    struct Node {
        BoardState state;
        uint32_t parent;
        SolverMove move;
        int g;
    };
    struct Open {
        int f, g;
        uint32_t node;
        bool operator<(const Open& o) const { return f != o.f ? f > o.f : g < o.g; }
    };
    void Push(const BoardState& s, uint32_t parent, SolverMove move, int g);
    void Finish(SolveVerdict v, uint32_t goal);
    bool StepBestFirst();
    bool StepDepthFirst();

    BoardSolver solver_;
    SearchOptions options_;
    std::vector<Node> nodes_;
    std::unordered_map<BoardState, uint32_t, BoardStateHash> best_;
    std::priority_queue<Open> open_;
    bool done_ = false;
    SolveVerdict verdict_ = SolveVerdict::Undecided;
    std::vector<SolverMove> solution_;
    std::vector<BoardSolver::Next> scratch_;
    // Depth first: the path of positions being tried, each with its moves still to try.
    struct Frame {
        uint32_t node;
        std::vector<std::pair<int, BoardSolver::Next>> next;  // lower bound, move; best last
    };
    std::vector<Frame> path_;
    size_t expanded_ = 0;
};

}  // namespace ph
