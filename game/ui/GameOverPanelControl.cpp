/*
 * Shows the lives and handles the way out of a lost level. CheckCurrentLives takes a snapshot into
 * currentLives and isOutOfLives, and the hearts, retry button and timer text follow from it. Retry
 * and close share isPressed, so whichever comes first locks out the other. LivesManager is used
 * without a null test and must be set before Awake.
 */
#include "game/ui/GameOverPanelControl.h"

#include "game/economy/LivesManager.h"
#include "game/flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(GameOverPanelControl)

void GameOverPanelControl::Awake() {
    // The panel sits under the flow controller's object; a level whose canvas is a sibling of it
    // finds the scene's one flow controller instead.
    gameManager = GetComponentInParent<GameManager>(true);
    if (!gameManager) gameManager = FindObjectOfType<GameManager>(true);
    CheckCurrentLives();
}

void GameOverPanelControl::OnEnable() {
    // Releases the lock each time the panel opens; otherwise a panel closed once would ignore its
    // buttons when shown again.
    isPressed = false;
}

void GameOverPanelControl::CheckCurrentLives() {
    currentLives = LivesManager->Lives();
    isOutOfLives = currentLives <= 0;
    // With 2 lives and 5 hearts, indexes 0 and 1 are full and 2 to 4 empty; lives beyond the
    // number of hearts are not shown.
    for (size_t i = 0; i < Hearts.size(); ++i)
        if (Hearts[i])
            Hearts[i]->sprite =
                static_cast<int>(i) < currentLives ? heartOn_sprite : heartOff_sprite;
    if (RetryButton) RetryButton->interactable = !isOutOfLives;
    if (nextLiveTimeText) nextLiveTimeText->gameObject().SetActive(isOutOfLives);
    // Must follow the update of isOutOfLives, which it tests, so that the timer text is filled as
    // soon as it appears.
    OnNextLifeTimeChange();
}

void GameOverPanelControl::OnLivesChange() {
    CheckCurrentLives();
}

void GameOverPanelControl::OnNextLifeTimeChange() {
    if (isOutOfLives && nextLiveTimeText)
        nextLiveTimeText->text = LivesManager->RemainingTimeString();
}

void GameOverPanelControl::RetryButtonPresses() {
    if (isPressed) return;
    isPressed = true;
    LivesManager->ConsumeLife();
    // Invoke goes by name, so renaming RetryLevel means changing this string too.
    Invoke("RetryLevel", 0.3f);
}

void GameOverPanelControl::CloseButtonPresses() {
    if (isPressed) return;
    isPressed = true;
    gameManager->GameOverClosedPressed();
}

void GameOverPanelControl::BackHomeConsumeLive() {
    LivesManager->ConsumeLife();
}

void GameOverPanelControl::ShowGameOverWord(bool shouldShow) {
    if (gameoverWord) gameoverWord->SetActive(shouldShow);
}

void GameOverPanelControl::RetryLevel() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

}  // namespace ph
