#pragma once
#include <string>
#include <vector>

#include "platform/core/Enum.h"

namespace ph {

// How a level stands on the home map: not reached yet, the one to play now, won, or (a passenger
// level not won yet) open to play.
PH_ENUM(HomeLevelState, NotReached, Current, Won, Open)

// The player's progress as the home map shows it. The grid levels follow the saved level, the one
// the boot scene opens: the levels before it are won, the ones after it not reached yet, and once
// the last level has been won every level stays won while progress starts over at level 1. The
// passenger levels, which the saved level does not count, are all open to play and keep a won
// mark each. Both marks are preference keys of their own, written when the level is won.
class HomeProgress {
  public:
    // Holds 1 once the last grid level has been won.
    static constexpr const char* kAllLevelsWonKey = "progress.allLevelsWon";
    // The key that holds 1 once the passenger level `scene` (its name) has been won.
    static std::string PassengerWonKey(const std::string& scene);

    // The grid level to play now: the saved level when it is a level of the build, else level 1.
    static int CurrentLevel();
    // Where grid level `buildIndex` stands.
    static HomeLevelState LevelState(int buildIndex);
    // Where the passenger level `scene` stands: Won or Open.
    static HomeLevelState PassengerLevelState(const std::string& scene);
    // The build numbers of the passenger levels of the ring, in order.
    static std::vector<int> PassengerLevels();

    // Records that grid level `buildIndex` was won (the last one marks every level won).
    static void LevelWon(int buildIndex);
    // Records that the passenger level `scene` was won.
    static void PassengerLevelWon(const std::string& scene);

    // Logs a warning unless `homeSceneIndex` (a level's HomeSceneIndex, of `owner`) opens the boot
    // scene or a hub scene: a number left behind when scenes were added to the ring would open a
    // level instead of the home scene, and the content check fails on the warning.
    static void CheckHomeSceneIndex(int homeSceneIndex, const char* owner);
};

}  // namespace ph
