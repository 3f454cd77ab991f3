// The Tutorial's help for a first tap that waits for its second: what completes it, or how to
// let it go, decided by a search of the board as it stands.
#include <algorithm>

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/solver/HintManager.h"
#include "game/solver/RuleBoard.h"
#include "game/solver/SecondTapSearch.h"
#include "game/tutorial/Tutorial.h"

namespace ph {

GridControl* Tutorial::WaitingCell() const {
    const GridManager* board = gridManager.get();
    if (!board || !board->isGameStarted || board->isInExecution || !board->isSelectedFirstGrid ||
        board->selectedGrids.size() != 1)
        return nullptr;
    return board->startGrid.get();
}

bool Tutorial::WaitingTapMove(Ref<GridControl>& from, Ref<GridControl>& to) {
    GridControl* cell = WaitingCell();
    const GridManager& board = *gridManager;
    if (!secondTap_ || secondTapFor_.get() != cell) {
        const auto at = std::find_if(board.Grids.begin(), board.Grids.end(),
                                     [cell](const Ref<GridControl>& c) { return c.get() == cell; });
        secondTap_ = std::make_unique<SecondTapSearch>(RuleBoardFromLive(board),
                                                       int(at - board.Grids.begin()));
        secondTapFor_ = cell;
    }
    const int budget = hintManager ? hintManager->searchBudget : 250;
    if (!secondTap_->Run(size_t(std::max(1, budget)))) return false;
    from = cell;
    const int second = secondTap_->secondTap();
    to = second >= 0 && size_t(second) < board.Grids.size() ? board.Grids[size_t(second)]
                                                            : Ref<GridControl>(cell);
    return from && to;
}

}  // namespace ph
