/*
 * Decides when a passenger level is won and carries out what follows. Update polls the passenger
 * list until nothing in it is alive, then sets isLevelWon, which stops further polling and also
 * tells PassengerHelp to end its help. The win is recorded and touches are turned off at once,
 * while the panel waits for its delay. The button methods load scenes and do not depend on the
 * win.
 */
#include "game/passenger/PassengerLevelManager.h"

#include "game/flow/HomeProgress.h"
#include "game/flow/SceneRing.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerManager.h"
#include "game/sound/SoundManager.h"

namespace ph {

PH_DEFINE_COMPONENT(PassengerLevelManager)

void PassengerLevelManager::Awake() {
    if (!passengerManager) passengerManager = FindObjectOfType<::ph::PassengerManager>();
    if (!gridManager) gridManager = FindObjectOfType<GridManagerQueue>();
    if (winPanel) winPanel->SetActive(false);
    HomeProgress::CheckHomeSceneIndex(HomeSceneIndex, "PassengerLevelManager");
}

void PassengerLevelManager::Update() {
    if (isLevelWon || !passengerManager) return;
    // An empty list also counts as won, so passengers have to register before the first Update;
    // PassengerControl does so in Awake.
    for (const Ref<GameObject>& passenger : passengerManager->InGamePassenger)
        if (passenger) return;
    isLevelWon = true;
    // Reported now, not with the panel, so leaving during the delay does not skip it.
    HomeProgress::PassengerLevelWon(SceneManager::GetActiveScene().name);
    if (gridManager) gridManager->isGameStarted = false;
    if (SoundManager::instance) SoundManager::instance->PlayWin_1Sound();
    Invoke("ShowWinPanel", winPanelDelay);
}

void PassengerLevelManager::ShowWinPanel() {
    if (!winPanel) return;
    winPanel->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->PlayMagicHatSound();
}

// As the grid levels' next button: the next scene of the ring, the boot scene after its last.
void PassengerLevelManager::NextLevel() {
    SceneManager::LoadScene(SceneRing::Next(SceneManager::GetActiveScene().buildIndex, 0));
}

void PassengerLevelManager::RestartLevel() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void PassengerLevelManager::GoHome() {
    SceneManager::LoadScene(HomeSceneIndex);
}

}  // namespace ph
