#pragma once
// How hard a session is for a player who tries, fails and undoes: measures computed with the
// game's own rules and the solver (docs/LEVELS.md defines each).
//
// - dead-end notices: the mean number of "No more moves" a random player meets. The player
//   picks one of the distinct positions the open moves lead to, each alike likely (never a move
//   that sets off a bomb there and then); on "No more moves" it undoes that move and never plays
//   it again from that position. Over a fixed number of seeded play-throughs.
// - opening traps: of the distinct positions the first moves lead to, the share that can no
//   longer be cleared.
// - hidden traps: the same mean for a careful player, who also never strands a colour in plain
//   sight (StrandsInPlainSight).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/solver/BoardSolver.h"

namespace ph {

struct MeasureOptions {
    int playThroughs = 200;           // seeded play-throughs of each player
    uint64_t seed = 1;                // of the first; the players' choices follow from it
    size_t maxPositions = 3'000'000;  // positions the clearability test may expand per board
};

// The measures of one board (one colour draw).
struct BoardMeasures {
    bool decided = true;     // false: the position limit was reached; the numbers mean nothing
    bool clearable = false;  // the board as given can be cleared
    int openings = 0;        // distinct positions after a first move
    int losingOpenings = 0;  // of them, those that cannot be cleared
    double deadEnds = 0;     // mean "No more moves" of the random player
    double hiddenTraps = 0;  // mean "No more moves" of the careful player
    size_t positions = 0;    // positions the clearability test expanded

    double openingTrapShare() const { return openings ? double(losingOpenings) / openings : 0; }
};

// Whether a position can be cleared, remembered for every position asked about (and every
// position the answers passed through), so that many play-throughs of one board share the work.
class Clearability {
  public:
    Clearability(const BoardSolver& solver, size_t maxPositions);
    // True when the position can be cleared; false when it cannot or when the limit was reached
    // (then exhausted() is true).
    bool Clearable(const BoardState& s);
    bool exhausted() const { return exhausted_; }
    size_t expanded() const { return expanded_; }

  private:
    const BoardSolver& solver_;
    size_t maxPositions_;
    size_t expanded_ = 0;
    bool exhausted_ = false;
    std::unordered_map<BoardState, bool, BoardStateHash> known_;
};

// The positions the open moves of `s` lead to, each once, in the solver's move order.
std::vector<BoardSolver::Next> DistinctMoves(const BoardSolver& solver, const BoardState& s);

// Whether a position leaves a figure stranded in plain sight: a figure with no figure it could
// join on any of its eight lines up to the first stone or the board's edge (a coloured figure
// joins one of its colour or a rainbow figure; a rainbow figure joins any coloured one). Figures
// of other colours and cages between do not count: they may leave. Stones never do.
bool StrandsInPlainSight(const BoardSolver& solver, const BoardState& s);

// The measures of a board.
BoardMeasures MeasureBoard(const RuleBoard& board, const MeasureOptions& options);

}  // namespace ph
