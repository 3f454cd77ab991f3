// The levels of the build and the next and previous buttons of a level: they stay among the
// levels, wrapping from the last level through the boot scene and from level 1 to the last level.
#include "game/flow/LevelScenes.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using LevelScenesTest = LevelTest;

TEST_F(LevelScenesTest, ScenesOneToTwentyAreTheLevels) {
    EXPECT_FALSE(LevelScenes::IsLevel(0));  // the boot scene
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(LevelScenes::IsLevel(i)) << i;
    int demo = SceneManager::BuildIndexOf("Demo");
    EXPECT_GT(demo, 20);
    EXPECT_FALSE(LevelScenes::IsLevel(demo));
    EXPECT_FALSE(LevelScenes::IsLevel(SceneManager::sceneCountInBuildSettings()));
    EXPECT_EQ(LevelScenes::Last(), 20);
}

TEST_F(LevelScenesTest, NextAndPreviousStayAmongTheLevels) {
    struct Case {
        int from;
        bool next;
        int lands;  // build number of the scene loaded
    };
    for (const Case& c : {Case{1, true, 2}, Case{19, true, 20}, Case{20, true, 0},
                          Case{2, false, 1}, Case{1, false, 20}, Case{20, false, 19}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
        Script("load " + std::to_string(c.from) + "\nframes 1\n");
        GameManager* game = FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
        if (c.next)
            game->BtnNext();
        else
            game->BtnPrevious();
        Frames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, c.lands);
    }
}

}  // namespace
}  // namespace ph::test
