/*
 * Tells level scenes from other scenes by range checks on the build number and then by looking for
 * a LevelManager in the scene's document.
 */
#include "game/flow/LevelScenes.h"

#include "game/flow/DataManager.h"
#include "platform/content/Content.h"
#include "platform/content/SceneComponents.h"
#include "platform/core/Core.h"

namespace ph {

bool LevelScenes::IsLevel(int buildIndex) {
    if (buildIndex < 1 || buildIndex > DataManager::kLastLevelScene) return false;
    if (buildIndex >= SceneManager::sceneCountInBuildSettings()) return false;
    std::optional<Json> doc = Content::ReadSceneDocument(buildIndex);
    return doc && SceneHoldsComponent(*doc, "LevelManager");
}

int LevelScenes::Last() {
    int top = std::min(DataManager::kLastLevelScene, SceneManager::sceneCountInBuildSettings() - 1);
    // Searching downwards makes the first hit the highest level; each step may read a scene
    // document.
    for (int i = top; i >= 1; --i)
        if (IsLevel(i)) return i;
    return 0;
}

}  // namespace ph
