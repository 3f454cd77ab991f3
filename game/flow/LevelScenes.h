#pragma once

namespace ph {

// Which scenes of the build are levels: build numbers 1 to DataManager::kLastLevelScene of the
// ring whose scene holds a LevelManager (written in the scene or from its level template), as
// the content's scene summary says (no scene file is read again).
class LevelScenes {
  public:
    // Whether build number `buildIndex` is a level scene of the build.
    static bool IsLevel(int buildIndex);
    // The highest level scene of the build; 0 when there is none.
    static int Last();
};

}  // namespace ph
