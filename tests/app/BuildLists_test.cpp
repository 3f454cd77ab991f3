// The build a player gets and the testers' build, on the game's content: the player's build
// numbers the ring (boot, levels, passenger levels) and the hub scenes only, scripts still load a
// testers' scene by name, and the levels' testers' panel is there but switched off, so F9 finds
// nothing to open; a hub scene is reached by its number (the home button), never by next.
#include <gtest/gtest.h>

#include "app/GameOperations.h"
#include "app/Scenario.h"
#include "platform/content/Content.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// A level test (a fresh store, every type registered) whose content each test opens as it needs.
class BuildLists : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        Content::Close();
    }
    int Run(const std::string& script) {
        err.str("");
        Scenario s(out, err);
        return s.Run(script, "test.scn");
    }
};

const std::vector<std::string> kTestersScenes = {"LivesDemo", "CreativeHand", "Demo"};

TEST_F(BuildLists, APlayersBuildNumbersNoTestersScene) {
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR, BuildKind::Player));
    const auto& names = Engine::Get().sceneNames();
    ASSERT_EQ(names.size(), 28u);  // the ring and the home scene after it
    EXPECT_EQ(names.front(), "Boot");
    EXPECT_EQ(names[20], "Level20");
    EXPECT_EQ(names[26], "Passenger06");
    EXPECT_EQ(names.back(), "Home");
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 27);
    for (const std::string& name : kTestersScenes)
        EXPECT_EQ(SceneManager::BuildIndexOf(name), -1) << name;
    Content::Close();

    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR, BuildKind::Testers));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 27);  // the ring is the same
    for (size_t i = 0; i < kTestersScenes.size(); ++i)
        EXPECT_EQ(SceneManager::BuildIndexOf(kTestersScenes[i]), 28 + int(i));
}

TEST_F(BuildLists, AScriptLoadsATestersSceneByNameInAPlayersBuildButNotByNumber) {
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR, BuildKind::Player));
    EXPECT_EQ(Run("load CreativeHand\nframes 1\nexpect-count Creative_hand == 1\n"),
              Scenario::kPassed)
        << err.str();
    EXPECT_EQ(Run("load 29\n"), Scenario::kWrong);
    EXPECT_NE(err.str().find("scene \"29\" is a testers' scene, in the build with --testers (a "
                             "script loads it by name: load CreativeHand)"),
              std::string::npos)
        << err.str();
}

TEST_F(BuildLists, TheTestersPanelIsSwitchedOffInAPlayersBuildAndOnInATestersBuild) {
    for (BuildKind kind : {BuildKind::Player, BuildKind::Testers}) {
        const bool testers = kind == BuildKind::Testers;
        SCOPED_TRACE(testers ? "testers" : "player");
        Engine::Get().Reset();
        ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR, kind));
        const std::string on = testers ? "true" : "false";
        // Kept, so scripts still find it (an inactive object is found too).
        ASSERT_EQ(Run("load Level01\nframes 2\nexpect-active DebugPanel " + on + "\n"),
                  Scenario::kPassed)
            << err.str();
        // The F9 key's way in: the toggle of an active panel, or nothing.
        EXPECT_EQ(PostGameOperation("DebugPanelToggle", "Toggle"), testers);
        EXPECT_EQ(Run("frames 1\nexpect-active DebugPanel/Window " + on + "\n"), Scenario::kPassed)
            << err.str();
        Content::Close();
    }
}

TEST_F(BuildLists, AHubSceneOpensByItsNumberAndNextAndPreviousNeverReachIt) {
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR, BuildKind::Player));
    EXPECT_EQ(SceneManager::BuildIndexOf("Home"), 27);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 27);
    ASSERT_EQ(Run("load Level01\nframes 1\nexpect GameManager.HomeSceneIndex == 27\n"
                  "call GameManager.ButtonHomePresses\nframes 1\nexpect-count HomeMap == 1\n"
                  "load Level20\nframes 1\ncall GameManager.BtnNext\nframes 1\n"
                  "expect-count PassengerLevelManager == 1\n"
                  "load Passenger06\nframes 1\ncall PassengerLevelManager.NextLevel\nframes 1\n"
                  "expect-count Landing == 1\n"),
              Scenario::kPassed)
        << err.str();
    Content::Close();
}

}  // namespace
}  // namespace ph::test
