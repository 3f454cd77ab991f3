/*
 * Plays every allowed group of the waiting figure once, then searches the boards they leave one
 * after another until one proves solvable. The constructor may already decide the answer, in which
 * case Run returns true at once.
 */
#include "game/solver/SecondTapSearch.h"

#include <algorithm>

namespace ph {

namespace {
// Positions one group's search may expand before the group is passed over.
constexpr size_t kSearchLimit = 2'000'000;

bool Neighbours(const RuleCell& cell, int other) {
    return std::find(cell.link.begin(), cell.link.end(), other) != cell.link.end();
}
}  // namespace

SecondTapSearch::SecondTapSearch(RuleBoard board, int waiting)
    : board_(std::move(board)), waiting_(waiting) {
    const int count = int(board_.cells.size());
    if (waiting_ < 0 || waiting_ >= count) {
        done_ = true;
        return;
    }
    const BoardSolver solver(board_);
    if (!solver.error().empty()) {
        done_ = true;
        return;
    }
    const BoardState now = solver.Start();
    const RuleCell& from = board_.cells[size_t(waiting_)];
    for (int to = 0; to < count; ++to) {
        if (to == waiting_ || !board_.cells[size_t(to)].figure) continue;
        // Only a pair of direct neighbours is passed over for a rainbow; the same pair further
        // apart stays in.
        if (Neighbours(from, to) && (from.rainbow || board_.cells[size_t(to)].rainbow)) continue;
        std::optional<BoardState> after = solver.Play(now, {waiting_, to});
        if (!after) continue;
        // A group that clears the board at once beats the candidates already stored, so no search
        // is needed.
        if (solver.Won(*after)) {
            secondTap_ = to;
            done_ = true;
            return;
        }
        candidates_.push_back({to, *after});
    }
    if (candidates_.empty()) done_ = true;
}

bool SecondTapSearch::Run(size_t budget) {
    if (done_) return true;
    if (!search_)
        search_ = std::make_unique<BoardSearch>(board_, candidates_[next_].after,
                                                SearchOptions{kSearchLimit, 0});
    if (!search_->Run(budget)) return false;
    if (search_->verdict() == SolveVerdict::Solvable) {
        secondTap_ = candidates_[next_].to;
        done_ = true;
        return true;
    }
    // Any verdict but Solvable moves on, a search that hit its limit included. With two
    // candidates, the second failure makes next_ 2 and ends the run with secondTap_ still -1.
    search_.reset();
    done_ = ++next_ >= candidates_.size();
    return done_;
}

}  // namespace ph
