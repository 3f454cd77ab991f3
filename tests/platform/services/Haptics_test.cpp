/*
 * Checks how haptic effects are recorded, clamped, switched off and passed on to an output
 * callback. Play calls go through static Haptics state, and the tests read the result back from
 * played() and playedCount(). Because that state outlives a test, the fixture resets it both
 * before and after, and resets the engine so that recorded times and frames start from zero.
 */
#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ph {
namespace {

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Haptics::ResetForTests();
        Log::Clear();
    }
    void TearDown() override { Haptics::ResetForTests(); }
};

TEST_F(HapticsTest, PlaysAreRecordedWithTheirSettingsAndTime) {
    // Thirty frames of 1/60 s put the clock at 0.5 s and the frame count at 30. The sum of the
    // steps isn't exact in binary, hence the tolerance on the time.
    for (int i = 0; i < 30; ++i)
        Engine::Get().Frame(1.0 / 60);
    Haptics::PlayPreset(HapticPreset::SoftImpact);
    Haptics::PlayConstant(0.05f, 0.05f, 0.05f);

    ASSERT_EQ(Haptics::played().size(), 2u);
    const HapticEffect& soft = Haptics::played()[0];
    EXPECT_EQ(soft.preset, HapticPreset::SoftImpact);
    // Compared with the preset's own effect rather than a number, so retuning the preset doesn't
    // break this test.
    EXPECT_EQ(soft.amplitude, Haptics::PresetEffect(HapticPreset::SoftImpact).amplitude);
    EXPECT_NEAR(soft.time, 0.5, 1e-9);
    EXPECT_EQ(soft.frame, 30);
    const HapticEffect& constant = Haptics::played()[1];
    // An effect played by PlayConstant carries no preset, which tells it apart from a preset one.
    EXPECT_FALSE(constant.preset);
    EXPECT_EQ(constant.amplitude, 0.05f);
    EXPECT_EQ(constant.frequency, 0.05f);
    EXPECT_EQ(constant.duration, 0.05f);
}

TEST_F(HapticsTest, PresetsAreThreeDistinctStrengths) {
    const HapticEffect light = Haptics::PresetEffect(HapticPreset::LightImpact);
    const HapticEffect soft = Haptics::PresetEffect(HapticPreset::SoftImpact);
    const HapticEffect rigid = Haptics::PresetEffect(HapticPreset::RigidImpact);
    EXPECT_LT(light.amplitude, soft.amplitude);
    EXPECT_LT(soft.amplitude, rigid.amplitude);
    for (const HapticEffect& e : {light, soft, rigid}) {
        EXPECT_GT(e.duration, 0);
        EXPECT_LE(e.frequency, 1);
    }
}

TEST_F(HapticsTest, ConstantSettingsAreClampedToTheirRange) {
    struct Case {
        float amplitude, frequency, duration;
        float wantAmplitude, wantFrequency, wantDuration;
    };
    // Amplitude and frequency are held to 0..1, so 1.5 becomes 1 and -0.2 becomes 0. A negative
    // duration becomes 0, and NaN becomes 0 in whichever field it appears. Duration has no upper
    // limit of 1: the long run below keeps 9999.
    const Case cases[] = {
        {1.5f, -0.2f, 0.3f, 1, 0, 0.3f},
        {NAN, 0.5f, -1, 0, 0.5f, 0},
        {0.2f, NAN, NAN, 0.2f, 0, 0},
    };
    for (const Case& c : cases) {
        // Emptied per case so that entry 0 is the effect just played.
        Haptics::ClearPlayed();
        Haptics::PlayConstant(c.amplitude, c.frequency, c.duration);
        ASSERT_EQ(Haptics::played().size(), 1u);
        EXPECT_EQ(Haptics::played()[0].amplitude, c.wantAmplitude);
        EXPECT_EQ(Haptics::played()[0].frequency, c.wantFrequency);
        EXPECT_EQ(Haptics::played()[0].duration, c.wantDuration);
    }
}

TEST_F(HapticsTest, SwitchedOffNothingIsPlayedRecordedOrSent) {
    int sent = 0;
    // The output is set before the switch goes off, so a count of zero shows that the switch held
    // the effects back, not that nobody was listening.
    Haptics::SetOutput([&](const HapticEffect&) { ++sent; });
    Haptics::SetHapticsEnabled(false);
    Haptics::PlayPreset(HapticPreset::RigidImpact);
    Haptics::PlayConstant(1, 1, 1);
    EXPECT_TRUE(Haptics::played().empty());
    EXPECT_EQ(Haptics::playedCount(), 0u);
    EXPECT_EQ(sent, 0);

    Haptics::SetHapticsEnabled(true);
    Haptics::PlayPreset(HapticPreset::LightImpact);
    // One entry, not three: effects asked for while switched off are dropped, not queued for
    // later.
    EXPECT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(sent, 1);
}

TEST_F(HapticsTest, AFailingOutputIsLoggedNotFatal) {
    Haptics::SetOutput([](const HapticEffect&) { throw std::runtime_error("no controller"); });
    Haptics::PlayPreset(HapticPreset::LightImpact);
    // The effect counts as played although its output threw. The exception must not leave
    // PlayPreset, and its text ends up in the log.
    EXPECT_EQ(Haptics::played().size(), 1u);
    EXPECT_TRUE(Log::Contains("Haptics output failed: no controller"));
}

TEST_F(HapticsTest, ALongRunKeepsTheLatestEffects) {
    // The index serves as the duration, so the last entry can be recognised as number 9,999.
    for (int i = 0; i < 10000; ++i)
        Haptics::PlayConstant(0.5f, 0.5f, static_cast<float>(i));
    // The count covers all plays, while the list is bounded and gives up its older entries.
    EXPECT_EQ(Haptics::playedCount(), 10000u);
    ASSERT_FALSE(Haptics::played().empty());
    EXPECT_LE(Haptics::played().size(), 8192u);
    EXPECT_EQ(Haptics::played().back().duration, 9999.0f);
}

}  // namespace
}  // namespace ph
