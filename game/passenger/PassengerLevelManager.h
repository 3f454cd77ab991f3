#pragma once
#include "platform/core/Core.h"

namespace ph {

class GridManagerQueue;
class PassengerManager;

// The outcome of a passenger level: it is won once no passenger is left in play, and then a win
// panel offers the next level. Also carries the level's home, restart and next buttons.
class PassengerLevelManager : public Component {
    PH_COMPONENT(PassengerLevelManager)
  public:
    Ref<::ph::PassengerManager> passengerManager;  // the passengers in play; found at creation
    Ref<GridManagerQueue> gridManager;             // stops taking touches once won; found too
    Ref<GameObject> winPanel;                      // shown when the level is won
    float winPanelDelay = 2;                       // seconds from the last pass to the panel
    bool isLevelWon = false;                       // no passenger is left in play
    int HomeSceneIndex = 0;                        // what the home button opens (0: the boot
                                                   // scene, which reopens the saved level)

    template <class V>
    void fields(V& v) {
        v("passengerManager", passengerManager);
        v("gridManager", gridManager);
        v("winPanel", winPanel);
        v("winPanelDelay", winPanelDelay);
        v("isLevelWon", isLevelWon);
        v("HomeSceneIndex", HomeSceneIndex);
    }
    template <class M>
    static void methods(M& m) {
        m("ShowWinPanel", &PassengerLevelManager::ShowWinPanel);
        m("NextLevel", &PassengerLevelManager::NextLevel);
        m("RestartLevel", &PassengerLevelManager::RestartLevel);
        m("GoHome", &PassengerLevelManager::GoHome);
    }

    void Awake() override;
    void Update() override;

    // Shows the win panel.
    void ShowWinPanel();
    // Opens the next scene of the ring (the boot scene after its last), as GameManager.BtnNext.
    void NextLevel();
    // Opens this level again from its start.
    void RestartLevel();
    // Opens the home scene (HomeSceneIndex), as the grid levels' home button does (these
    // levels have no lives to spend).
    void GoHome();
};

}  // namespace ph
