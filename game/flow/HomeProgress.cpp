/*
 * Derives the home map's level states from the saved level, the scene list and two kinds of won
 * mark in the preferences. CurrentLevel is the pivot: LevelState compares every other grid level
 * with it, while passenger levels are judged by their own key alone. The two recording methods
 * write a mark once and flush it at once.
 */
#include "game/flow/HomeProgress.h"

#include "game/flow/DataManager.h"
#include "game/flow/LevelScenes.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace ph {

std::string HomeProgress::PassengerWonKey(const std::string& scene) {
    return "progress.passengerWon." + scene;
}

int HomeProgress::CurrentLevel() {
    // In memory the saved level follows play (the level in progress, the next one after a win),
    // as the boot scene sees it.
    const int saved = DataManager::instance ? DataManager::instance->buildLvIndex
                                            : Prefs::GetInt("buildLvIndex", 1);
    return LevelScenes::IsLevel(saved) ? saved : 1;
}

HomeLevelState HomeProgress::LevelState(int buildIndex) {
    // The current level is tested before the all-won mark, so it still shows as Current on a
    // second run. With level 4 saved, 3 is Won and 5 NotReached; once the mark is 1, 5 is Won too.
    const int current = CurrentLevel();
    if (buildIndex == current) return HomeLevelState::Current;
    if (buildIndex < current || Prefs::GetInt(kAllLevelsWonKey) == 1) return HomeLevelState::Won;
    return HomeLevelState::NotReached;
}

HomeLevelState HomeProgress::PassengerLevelState(const std::string& scene) {
    return Prefs::GetInt(PassengerWonKey(scene)) == 1 ? HomeLevelState::Won : HomeLevelState::Open;
}

std::vector<int> HomeProgress::PassengerLevels() {
    std::vector<int> levels;
    for (const SceneSummary& scene : Content::Scenes())
        if (scene.list == SceneList::Ring && scene.inBuild && scene.Holds("PassengerLevelManager"))
            levels.push_back(scene.buildIndex);
    return levels;
}

void HomeProgress::LevelWon(int buildIndex) {
    // Wins before the last level need no mark, because the saved level already tells them. A mark
    // already set returns early, which spares a second write and flush.
    if (buildIndex != LevelScenes::Last() || Prefs::GetInt(kAllLevelsWonKey) == 1) return;
    Prefs::SetInt(kAllLevelsWonKey, 1);
    DataManager::FlushLogged();
}

void HomeProgress::CheckHomeSceneIndex(int homeSceneIndex, const char* owner) {
    if (homeSceneIndex == 0) return;
    const SceneSummary* scene = Content::SceneAt(homeSceneIndex);
    if (scene && scene->list == SceneList::Hub) return;
    Log::Warning(std::string(owner) + ".HomeSceneIndex " + std::to_string(homeSceneIndex) +
                 (scene ? " opens " + scene->name + ", which is not a hub scene"
                        : " is no scene of the build") +
                 "; the home button would not open the home scene");
}

void HomeProgress::PassengerLevelWon(const std::string& scene) {
    const std::string key = PassengerWonKey(scene);
    if (Prefs::GetInt(key) == 1) return;
    Prefs::SetInt(key, 1);
    DataManager::FlushLogged();
}

}  // namespace ph
