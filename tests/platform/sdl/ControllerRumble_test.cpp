// How a haptic effect drives a controller's two motors.
#include <gtest/gtest.h>

#include "platform/sdl/ControllerRumble.h"

namespace ph {
namespace {

TEST(ControllerRumble, TheStrongerMotorRunsAtTheAmplitudeAndFrequencySharesItOut) {
    unsigned low = 0, high = 0;
    ControllerRumble::MotorSpeeds(1, 0, low, high);
    EXPECT_EQ(low, 65535u);
    EXPECT_EQ(high, 0u);
    ControllerRumble::MotorSpeeds(0.5f, 0.5f, low, high);
    EXPECT_EQ(low, 32768u);
    EXPECT_EQ(high, 32768u);
    ControllerRumble::MotorSpeeds(2, 0.75f, low, high);  // kept in range
    EXPECT_EQ(high, 65535u);
    EXPECT_EQ(low, 21845u);
}

}  // namespace
}  // namespace ph
