#pragma once

namespace ph {

// The ring of scenes that next and previous walk: build numbers 0 to
// SceneManager::sceneCountInBuildSettings() - 1 (the boot scene, the levels, the passenger
// levels). Scenes numbered after it (hub scenes, testers' scenes) are never a step's target:
// from one of them next wraps as after the ring's last scene, and previous opens that last scene.
class SceneRing {
  public:
    // The scene after `current`, or `afterLast` once that would leave the ring.
    static int Next(int current, int afterLast);
    // The scene before `current` when that is 1 or more and in the ring; otherwise the ring's
    // last scene.
    static int Previous(int current);
};

}  // namespace ph
