// The boot scene's loading bar: its second half follows the background load once the publisher
// SDK is ready and stays at half while it is not; a saved level that is no level of the build
// opens level 1. The background load is stretched over a second so the bar has time to move.
#include "game/flow/Landing.h"
#include "game/flow/DataManager.h"
#include "game/flow/LevelManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/VarrowSdk.h"
#include "platform/ui/Image.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class LandingTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        VarrowSdk::Get().ResetForTests();
        Engine::Get().backgroundLoadFrames = 60;
    }
    void TearDown() override {
        Engine::Get().backgroundLoadFrames = 3;
        VarrowSdk::Get().ResetForTests();
        LevelTest::TearDown();
    }
    // Boots and records the bar's fill every frame until a level scene has taken over.
    std::vector<float> BootFills() {
        Script("load Boot\n");
        std::vector<float> fills;
        for (int i = 0; i < 60 * 8 && !FindObjectOfType<LevelManager>(); ++i) {
            Frames(1);
            if (Landing* landing = FindObjectOfType<Landing>())
                fills.push_back(landing->LoadingBarFill->fillAmount);
        }
        return fills;
    }
};

TEST_F(LandingTest, TheBarFollowsTheLoadOnceTheSdkIsReady) {
    std::vector<float> fills = BootFills();
    ASSERT_NE(FindObjectOfType<LevelManager>(), nullptr);
    ASSERT_GT(fills.size(), 300u);
    EXPECT_FLOAT_EQ(fills[60], 0);  // the first 2 s wait
    EXPECT_GT(fills.back(), 0.8f);  // the load reports up to 0.9
    for (size_t i = 1; i < fills.size(); ++i)
        EXPECT_GE(fills[i], fills[i - 1]) << "frame " << i;
}

TEST_F(LandingTest, TheBarStaysAtHalfWhileTheSdkIsNotReady) {
    VarrowSdk::Get().HoldReady(true);
    std::vector<float> fills = BootFills();
    ASSERT_NE(FindObjectOfType<LevelManager>(), nullptr);
    ASSERT_GT(fills.size(), 300u);
    EXPECT_FLOAT_EQ(fills.back(), 0.5f);
    EXPECT_FALSE(DataManager::instance->isVarrowReady);
    // The level start went unreported; the notice, when it comes, still reaches the data.
    EXPECT_TRUE(VarrowSdk::Get().reports().empty());
    VarrowSdk::Get().HoldReady(false);
    Frames(2);
    EXPECT_TRUE(DataManager::instance->isVarrowReady);
}

TEST_F(LandingTest, ASavedNumberThatIsNoLevelOfTheBuildOpensLevelOne) {
    struct Case {
        int saved;
        int opens;
        bool warns;
    };
    for (const Case& c : {Case{3, 3, false}, Case{20, 20, false}, Case{21, 1, true},
                          Case{57, 1, true}, Case{0, 1, true}, Case{-4, 1, true}}) {
        SCOPED_TRACE(c.saved);
        Engine::Get().Reset();
        VarrowSdk::Get().ResetForTests();
        Log::Clear();
        Prefs::SetInt("buildLvIndex", c.saved);
        BootFills();
        LevelManager* level = FindObjectOfType<LevelManager>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->CurrentLevel, c.opens);
        bool warned = false;
        for (const auto& l : Log::Lines())
            warned |= l.text == "The saved level " + std::to_string(c.saved) +
                                    " is not a level scene of this build; level 1 opens instead";
        EXPECT_EQ(warned, c.warns);
    }
}

}  // namespace
}  // namespace ph::test
