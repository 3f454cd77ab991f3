/*
 * Steps one build number and wraps at the ends: with 10 scenes, Next(9, 1) gives 1 and Previous(1)
 * gives 9, because stepping back passes over scene 0.
 */
#include "game/flow/SceneRing.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace ph {

int SceneRing::Next(int current, int afterLast) {
    const int count = SceneManager::sceneCountInBuildSettings();
    const int next = current + 1;
    if (next >= 0 && next < count) return next;
    return afterLast < count ? afterLast : 0;
}

int SceneRing::Previous(int current) {
    const int count = SceneManager::sceneCountInBuildSettings();
    const int previous = current - 1;
    return previous >= 1 && previous < count ? previous : std::max(count - 1, 0);
}

}  // namespace ph
