#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "game/solver/BoardSolver.h"

namespace ph {

// What completes a first tap that waits for its second: the cell whose tap makes a group from
// the waiting figure after which the board can still be cleared. Each such group is tried in
// turn with a search of the board it leaves, in slices, so no frame waits long. A group whose
// tap the touch rules make otherwise than a drag (a rainbow beside the waiting figure: a tap on
// a neighbour passes no colour) is not offered.
class SecondTapSearch {
  public:
    // The board as it stands and the index of the waiting figure's cell in it.
    SecondTapSearch(RuleBoard board, int waiting);
    // Searches on for up to `budget` positions; true once decided.
    bool Run(size_t budget);
    bool done() const { return done_; }
    int waiting() const { return waiting_; }
    // The cell to tap second, or -1 when no group of the waiting figure leaves a board that can
    // be cleared (then a tap on the waiting figure itself lets it go). Valid once done.
    int secondTap() const { return secondTap_; }

  private:
    struct Candidate {
        int to;
        BoardState after;
    };
    RuleBoard board_;
    int waiting_;
    std::vector<Candidate> candidates_;
    size_t next_ = 0;
    std::unique_ptr<BoardSearch> search_;
    bool done_ = false;
    int secondTap_ = -1;
};

}  // namespace ph
