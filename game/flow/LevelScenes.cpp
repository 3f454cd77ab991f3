/*
 * Checks a build number's range before its scene summary; Last searches downwards, so its first
 * hit is the highest level even when numbers below it are not levels.
 */
#include "game/flow/LevelScenes.h"

#include "game/flow/DataManager.h"
#include "platform/content/Content.h"

namespace ph {

bool LevelScenes::IsLevel(int buildIndex) {
    if (buildIndex < 1 || buildIndex > DataManager::kLastLevelScene) return false;
    const SceneSummary* scene = Content::SceneAt(buildIndex);
    return scene && scene->list == SceneList::Ring && scene->Holds("LevelManager");
}

int LevelScenes::Last() {
    for (int i = DataManager::kLastLevelScene; i >= 1; --i)
        if (IsLevel(i)) return i;
    return 0;
}

}  // namespace ph
