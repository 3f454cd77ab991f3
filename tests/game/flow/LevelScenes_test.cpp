// The levels of the build, as the content's scene summary tells them: scenes 1 to 20 of the ring
// that hold a LevelManager; the passenger levels and the testers' scenes are not levels.
#include "game/flow/LevelScenes.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using LevelScenesTest = LevelTest;

TEST_F(LevelScenesTest, ScenesOneToTwentyAreTheLevels) {
    EXPECT_FALSE(LevelScenes::IsLevel(0));  // the boot scene
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(LevelScenes::IsLevel(i)) << i;
    for (const char* other : {"Passenger01", "CreativeHand", "Demo"}) {
        int index = SceneManager::BuildIndexOf(other);
        EXPECT_GT(index, 20) << other;
        EXPECT_FALSE(LevelScenes::IsLevel(index)) << other;
    }
    EXPECT_FALSE(LevelScenes::IsLevel(static_cast<int>(Engine::Get().sceneNames().size())));
    EXPECT_EQ(LevelScenes::Last(), 20);
}

}  // namespace
}  // namespace ph::test
