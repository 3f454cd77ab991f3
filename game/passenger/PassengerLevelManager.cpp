/*
 * Watches the passenger registry each frame until the win; once nobody is left it stops touches,
 * plays the win sound and shows the panel after a delay. The button methods load the next, same or
 * home scene.
 */
#include "game/passenger/PassengerLevelManager.h"

#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerManager.h"
#include "game/sound/SoundManager.h"

namespace ph {

PH_DEFINE_COMPONENT(PassengerLevelManager)

void PassengerLevelManager::Awake() {
    if (!passengerManager) passengerManager = FindObjectOfType<::ph::PassengerManager>();
    if (!gridManager) gridManager = FindObjectOfType<GridManagerQueue>();
    if (winPanel) winPanel->SetActive(false);
}

void PassengerLevelManager::Update() {
    if (isLevelWon || !passengerManager) return;
    // Empty references count as gone, so only a living passenger holds back the win; one walking
    // out is already off the list.
    for (const Ref<GameObject>& passenger : passengerManager->InGamePassenger)
        if (passenger) return;
    isLevelWon = true;
    if (gridManager) gridManager->isGameStarted = false;
    if (SoundManager::instance) SoundManager::instance->PlayWin_1Sound();
    Invoke("ShowWinPanel", winPanelDelay);
}

void PassengerLevelManager::ShowWinPanel() {
    if (!winPanel) return;
    winPanel->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->PlayMagicHatSound();
}

void PassengerLevelManager::NextLevel() {
    if (!nextScene.empty() && SceneManager::BuildIndexOf(nextScene) >= 0) {
        SceneManager::LoadScene(nextScene);
        return;
    }
    if (!nextScene.empty())
        Log::Warning("PassengerLevelManager: no scene \"" + nextScene +
                     "\" in the build; opening the next one");
    const int count = SceneManager::sceneCountInBuildSettings();
    int next = SceneManager::GetActiveScene().buildIndex + 1;
    // Past the last scene it wraps to index 1: with 5 scenes, index 4 leads to 5 and then to 1. A
    // lone scene reloads itself.
    if (next >= count) next = count > 1 ? 1 : 0;
    SceneManager::LoadScene(next);
}

void PassengerLevelManager::RestartLevel() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void PassengerLevelManager::GoHome() {
    SceneManager::LoadScene(HomeSceneIndex);
}

}  // namespace ph
