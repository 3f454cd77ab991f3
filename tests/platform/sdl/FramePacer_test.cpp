// The real-time loop's frame lengths.
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace ph {
namespace {

TEST(FramePacer, TheTargetRateCapsFramesAndMinusOneMeansSixty) {
    EXPECT_DOUBLE_EQ(FramePacer::FrameLength(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::FrameLength(30), 1.0 / 30);
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.FrameTime(), 1.0 / 60);
    // A cap of 200 makes a frame 0.005 s; the bound sits just below, with no upper limit since a
    // wait may overrun.
    pacer.Wait(200);
    EXPECT_GE(pacer.FrameTime(), 0.0049);
}

}  // namespace
}  // namespace ph
