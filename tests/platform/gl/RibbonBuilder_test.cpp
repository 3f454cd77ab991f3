// Line ribbons: a band facing the camera through the line's points.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/gl/MeshProgram.h"
#include "platform/gl/RibbonBuilder.h"

namespace ph {
namespace {

TEST(Ribbon, ABandOfTheLinesWidthFacesTheCameraAndBlendsItsColours) {
    ViewState view;
    view.orthographic = true;
    view.forward = {0, -1, 0};  // looking straight down
    auto edges = BuildRibbon({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}}, false, 0.2f, 0.2f,
                             {1, 0, 0, 1}, {0, 0, 1, 1}, view);
    ASSERT_EQ(edges.size(), 3u);  // the repeated point is dropped
    EXPECT_NEAR(glm::distance(edges[0].left, edges[0].right), 0.2f, 1e-5f);
    EXPECT_NEAR(edges[0].left.y, 0, 1e-5f);  // flat on the ground, seen face-on from above
    EXPECT_FLOAT_EQ(edges[1].along, 0.5f);
    EXPECT_NEAR(edges[1].color.r, 0.5f, 1e-5f);
    // The corner is mitred: wider than the band so both legs keep their width.
    EXPECT_NEAR(glm::distance(edges[1].left, edges[1].right), 0.2f * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(BuildRibbon({{1, 1, 1}, {1, 1, 1}}, false, 1, 1, {}, {}, view).empty());
}

}  // namespace
}  // namespace ph
