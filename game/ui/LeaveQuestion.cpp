/*
 * Two flags gate the steps: isAsking opens the way to Stay or Leave, and isLeaving, never cleared
 * here, then turns Ask, Stay and Leave into no-ops. Ask disables the board at once, while Stay
 * enables it again through a delayed ResumeBoard.
 */
#include "game/ui/LeaveQuestion.h"

#include "game/board/GridManager.h"
#include "game/flow/GameManager.h"

namespace ph {

PH_DEFINE_COMPONENT(LeaveQuestion)

void LeaveQuestion::Awake() {
    if (!gameManager) gameManager = FindObjectOfType<::ph::GameManager>();
    if (question) question->SetActive(false);
}

// A level won while the question shows needs no answer: the win panel comes instead.
void LeaveQuestion::Update() {
    if (isAsking && gameManager && gameManager->isLevelWon) Stay();
}

void LeaveQuestion::Ask() {
    if (isAsking || isLeaving || !gameManager || gameManager->isLevelWon) return;
    isAsking = true;
    if (question) question->SetActive(true);
    CancelInvoke("ResumeBoard");
    SetBoardTakesTouches(false);
}

void LeaveQuestion::Stay() {
    if (!isAsking || isLeaving) return;
    isAsking = false;
    if (question) question->SetActive(false);
    Invoke("ResumeBoard", 0);
}

void LeaveQuestion::Leave() {
    if (!isAsking || isLeaving || !gameManager) return;
    // isAsking stays true, so the board stays disabled: Stay, even when Update calls it on a win,
    // now returns early.
    isLeaving = true;
    gameManager->ButtonHomePresses();
}

void LeaveQuestion::ResumeBoard() {
    // Asking again before this call runs keeps the board disabled.
    if (!isAsking) SetBoardTakesTouches(true);
}

void LeaveQuestion::SetBoardTakesTouches(bool takes) {
    if (!gameManager) return;
    if (GridManager* board = gameManager->gridManager.get()) board->SetEnabled(takes);
}

}  // namespace ph
