#include "platform/services/VibrationPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace ph {
namespace {

HapticEffect Constant(float amplitude, float duration) {
    HapticEffect e;
    e.amplitude = amplitude;
    e.duration = duration;
    return e;
}

TEST(VibrationPatternTest, ThePresetsHaveThreeDifferentShortShapes) {
    std::set<std::vector<int>> shapes;
    for (HapticPreset preset :
         {HapticPreset::LightImpact, HapticPreset::SoftImpact, HapticPreset::RigidImpact}) {
        const std::vector<int> pattern = VibrationPattern(Haptics::PresetEffect(preset));
        ASSERT_FALSE(pattern.empty());
        int total = 0;
        for (int ms : pattern) {
            EXPECT_GT(ms, 0);
            total += ms;
        }
        EXPECT_LE(total, 100) << "a tap, not a buzz";
        shapes.insert(pattern);
    }
    EXPECT_EQ(shapes.size(), 3u);
}

TEST(VibrationPatternTest, AConstantVibrationsStrengthIsItsLength) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float amplitude, duration;
        std::vector<int> pattern;
    } cases[] = {
        {1.0f, 0.2f, {200}},    // full strength: the whole duration
        {0.0f, 0.2f, {50}},     // none: a quarter of it
        {0.5f, 0.2f, {125}},    //
        {0.05f, 0.05f, {14}},   // the game's light selection tick
        {0.0f, 0.01f, {8}},     // never shorter than a motor needs...
        {1.0f, 0.004f, {4}},    // ...unless the vibration itself is
        {2.0f, 0.1f, {100}},    // amplitude beyond 1 counts as 1
        {nan, 0.2f, {50}},      // and NaN as none
        {1.0f, 60.0f, {5000}},  // a runaway duration is cut at five seconds
        {1.0f, inf, {}},        // nothing for no sensible duration
        {1.0f, nan, {}},        //
        {1.0f, -1.0f, {}},      //
        {1.0f, 0.0f, {}},       //
    };
    for (const Case& c : cases)
        EXPECT_EQ(VibrationPattern(Constant(c.amplitude, c.duration)), c.pattern)
            << "amplitude " << c.amplitude << ", duration " << c.duration;
}

}  // namespace
}  // namespace ph
