// Next and previous walk the ring of the build (the boot scene, the twenty levels, the passenger
// levels): the grid levels' buttons, the passenger levels' next and the testers' panel's level
// buttons, from every kind of scene, including those numbered after the ring.
#include "game/debug/DebugControl.h"
#include "game/flow/GameManager.h"
#include "game/passenger/PassengerLevelManager.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using SceneRingTest = LevelTest;

// The buttons that step through the build, each on the scene's one component that has it.
template <class T, void (T::*press)()>
void Press() {
    (FindObjectOfType<T>(true)->*press)();
}
constexpr auto kNext = Press<GameManager, &GameManager::BtnNext>;
constexpr auto kPrevious = Press<GameManager, &GameManager::BtnPrevious>;
constexpr auto kPassengerNext = Press<PassengerLevelManager, &PassengerLevelManager::NextLevel>;
constexpr auto kPanelNext = Press<DebugControl, &DebugControl::BtnNextLevel>;
constexpr auto kPanelPrevious = Press<DebugControl, &DebugControl::BtnPreviousLevel>;

TEST_F(SceneRingTest, EveryButtonWalksTheRingAndLeavesTheScenesAfterIt) {
    const int ring = SceneManager::sceneCountInBuildSettings();
    ASSERT_EQ(ring, 27);  // Boot, Level01..Level20, Passenger01..Passenger06
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, -1);
    struct Case {
        const char* from;
        void (*press)();
        int lands;  // build number of the scene loaded
    };
    const int last = ring - 1;
    for (const Case& c : {
             Case{"Level01", kNext, 2},
             Case{"Level20", kNext, 21},  // into the passenger levels
             Case{"Level01", kPrevious, last},
             Case{"Level02", kPrevious, 1},
             Case{"Passenger01", kPassengerNext, 22},
             Case{"Passenger03", kPassengerNext, 24},
             Case{"Passenger06", kPassengerNext, 0},  // the boot scene: the saved level
             // The recording scene is numbered after the ring and carries a level's buttons.
             Case{"CreativeHand", kNext, 0},
             Case{"CreativeHand", kPrevious, last},
             // The testers' panel walks the ring too, but never into the boot scene.
             Case{"Level20", kPanelNext, 21},
             Case{"Level01", kPanelPrevious, last},
             Case{"Level07", kPanelPrevious, 6},
             Case{"CreativeHand", kPanelNext, 1},
             Case{"CreativeHand", kPanelPrevious, last},
         }) {
        SCOPED_TRACE(std::string(c.from) + " to " + std::to_string(c.lands));
        Script(std::string("load ") + c.from + "\nframes 1\n");
        c.press();
        Frames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, c.lands);
    }
}

}  // namespace
}  // namespace ph::test
