#pragma once
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class LivesManager;
class Text;
class Image;
class Button;
class GameManager;

// The game-over panel: the player's lives as a row of hearts, retry (costs a life) and close
// (home). Out of lives, retry is disabled and the time to the next life shows instead. A second
// press while the first is being handled does nothing.
class GameOverPanelControl : public Component {
    PH_COMPONENT(GameOverPanelControl)
  public:
    // The lives component (set in the scene).
    Ref<::ph::LivesManager> LivesManager;
    // Lives at the last CheckCurrentLives.
    int currentLives = 0;
    // The time to the next life; shown only when out of lives.
    Ref<Text> nextLiveTimeText;
    // The game-over headline.
    Ref<GameObject> gameoverWord;
    // No life is left.
    bool isOutOfLives = false;
    // One heart per life slot.
    std::vector<Ref<Image>> Hearts;
    // The picture of a full heart.
    std::string heartOn_sprite;
    // The picture of an empty heart.
    std::string heartOff_sprite;
    // The retry button.
    Ref<Button> RetryButton;
    // A retry or close press is being handled; a second press does nothing.
    bool isPressed = false;
    // The level's flow controller, found among the parents at creation.
    Ref<GameManager> gameManager;

    template <class V>
    void fields(V& v) {
        v("LivesManager", LivesManager);
        v("currentLives", currentLives);
        v("nextLiveTimeText", nextLiveTimeText);
        v("gameoverWord", gameoverWord);
        v("isOutOfLives", isOutOfLives);
        v("Hearts", Hearts);
        v("heartOn_sprite", heartOn_sprite);
        v("heartOff_sprite", heartOff_sprite);
        v("RetryButton", RetryButton);
        v("isPressed", isPressed);
        v("gameManager", gameManager);
    }
    template <class M>
    static void methods(M& m) {
        m("RetryButtonPresses", &GameOverPanelControl::RetryButtonPresses);
        m("CloseButtonPresses", &GameOverPanelControl::CloseButtonPresses);
        m("OnLivesChange", &GameOverPanelControl::OnLivesChange);
        m("OnNextLifeTimeChange", &GameOverPanelControl::OnNextLifeTimeChange);
        m("BackHomeConsumeLive", &GameOverPanelControl::BackHomeConsumeLive);
        m("ShowGameOverWord", &GameOverPanelControl::ShowGameOverWord);
        m("CheckCurrentLives", &GameOverPanelControl::CheckCurrentLives);
        m("RetryLevel", &GameOverPanelControl::RetryLevel);
    }

    void Awake() override;
    void OnEnable() override;

    // Retry: takes a life and reloads the level 0.3 s later.
    void RetryButtonPresses();
    // Close: hides the panel and, during a game over, goes home (which takes a life).
    void CloseButtonPresses();
    // The lives changed: hearts and buttons follow.
    void OnLivesChange();
    // The remaining time changed: the timer text follows while out of lives.
    void OnNextLifeTimeChange();
    // Takes a life (for a button or an animation).
    void BackHomeConsumeLive();
    // Shows or hides the headline.
    void ShowGameOverWord(bool shouldShow);
    // Reads the lives and sets the hearts, the retry button and the timer text.
    void CheckCurrentLives();
    // Reloads the active scene by its name.
    void RetryLevel();
};

}  // namespace ph
