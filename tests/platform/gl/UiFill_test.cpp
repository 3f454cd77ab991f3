// The geometry of filled and sliced images.
#include <vector>

#include <gtest/gtest.h>

#include "platform/gl/UiFill.h"

namespace ph {
namespace {

TEST(UiFill, BarsKeepTheirShareFromTheOriginAndDialsTurnFromTheirs) {
    auto h = FillShape(FillMethod::Horizontal, 1, true, 0.25f);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_FLOAT_EQ(h[0].x, 0.75f);
    EXPECT_FLOAT_EQ(h[1].x, 1.0f);
    auto v = FillShape(FillMethod::Vertical, 0, true, 0.5f);
    EXPECT_FLOAT_EQ(v[2].y, 0.5f);
    EXPECT_TRUE(FillShape(FillMethod::Radial360, 0, true, 0).empty());

    // From the top, clockwise, half way: the right half, through the right-hand corners.
    auto dial = FillShape(FillMethod::Radial360, 2, true, 0.5f);
    ASSERT_GE(dial.size(), 4u);
    EXPECT_EQ(dial[0], Vector2(0.5f, 0.5f));
    EXPECT_NEAR(dial[1].x, 0.5f, 1e-5f);
    EXPECT_NEAR(dial[1].y, 1.0f, 1e-5f);
    for (size_t i = 1; i < dial.size(); ++i)
        EXPECT_GE(dial[i].x, 0.5f - 1e-5f);
    EXPECT_NEAR(dial.back().y, 0.0f, 1e-5f);
    // A full dial closes on itself.
    auto full = FillShape(FillMethod::Radial360, 0, false, 1);
    EXPECT_NEAR(glm::distance(full[1], full.back()), 0, 1e-5f);
}

TEST(UiFill, SlicedBordersShrinkTogetherWhenTheyDoNotFit) {
    EXPECT_EQ(SliceStops(100, 20, 30), (std::vector<float>{0, 20, 70, 100}));
    EXPECT_EQ(SliceStops(25, 20, 30), (std::vector<float>{0, 10, 10, 25}));
}

}  // namespace
}  // namespace ph
