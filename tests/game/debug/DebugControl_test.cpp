// The testers' panel: the game speed is rounded to one decimal with halves to the even tenth,
// saved and applied as the time scale (also when the panel starts again). Its level buttons are
// tested with the other buttons that walk the ring (tests/game/flow/SceneRing_test.cpp).
#include "game/debug/DebugControl.h"

#include <limits>
#include <vector>

#include "game/flow/LevelManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class DebugControlTest : public LevelTest {
  protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        LevelTest::TearDown();
    }
    // The scene's panel; a scene without one (the engine demo) gets one for the test.
    static DebugControl& Panel() {
        if (auto* panel = FindObjectOfType<DebugControl>()) return *panel;
        return *GameObject::Create("Panel")->AddComponent<DebugControl>();
    }
};

TEST_F(DebugControlTest, TheSpeedKeepsOneDecimalWithHalvesToTheEvenTenth) {
    Script("load Level01\nframes 1\n");
    // A first run: nothing saved, speed 1.
    EXPECT_EQ(Panel().slider->value(), 1);
    EXPECT_EQ(Time::timeScale(), 1);
    struct Case {
        float slider, speed;
    };
    for (const Case& c : {Case{0.05f, 0}, Case{0.15f, 0.2f}, Case{0.25f, 0.2f}, Case{0.35f, 0.4f},
                          Case{0.04f, 0}, Case{1.26f, 1.3f}, Case{3, 3}}) {
        SCOPED_TRACE(c.slider);
        Panel().slider->SetValue(c.slider);
        EXPECT_EQ(Prefs::GetFloat(DebugControl::kSpeedKey, -1), c.speed);
        EXPECT_EQ(Time::timeScale(), c.speed);
    }
}

TEST_F(DebugControlTest, TheSavedSpeedIsAppliedByTheNextPanelThatStarts) {
    Prefs::SetFloat(DebugControl::kSpeedKey, 0.5f);
    Script("load Level03\nframes 1\n");
    EXPECT_EQ(Panel().slider->value(), 0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // At speed 0 the game's clock stands still, the panel's clocks too.
    Panel().OnSpeedChange(0.05f);
    int counted = Panel().currentTime;
    double before = Time::timeAsDouble();
    Frames(120);
    EXPECT_EQ(Time::timeAsDouble(), before);
    EXPECT_EQ(Panel().currentTime, counted);
}

// The speed stays within the slider's range, 0 to 3, however it comes: a saved value past it is
// its nearest end and one that is not a number (NaN, infinities) the default 1, and so is a value
// handed to OnSpeedChange; what is applied is what is saved and shown.
TEST_F(DebugControlTest, TheSpeedStaysWithinTheSlidersRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float asked, speed;
    };
    const std::vector<Case> cases = {{1e10f, 3}, {3.04f, 3}, {-5, 0}, {-0.04f, 0}, {inf, 1},
                                     {-inf, 1},  {nan, 1},   {0, 0},  {2.5f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Prefs::SetFloat(DebugControl::kSpeedKey, c.asked);
        Script("load Level03\nframes 1\n");
        EXPECT_EQ(Time::timeScale(), c.speed);
        EXPECT_EQ(Prefs::GetFloat(DebugControl::kSpeedKey, -1), c.speed);
        EXPECT_EQ(Panel().slider->value(), c.speed);
        Panel().OnSpeedChange(1);
        Panel().OnSpeedChange(c.asked);
        EXPECT_EQ(Time::timeScale(), c.speed);
        EXPECT_EQ(Prefs::GetFloat(DebugControl::kSpeedKey, -1), c.speed);
    }
}

}  // namespace
}  // namespace ph::test
