// Where blob shadows fall: onto the highest top below a body, fading as it rises.
#include <vector>

#include <gtest/gtest.h>

#include "platform/gl/ShadowBlobs.h"

namespace ph {
namespace {

ShadowBody Body(Vector3 center, Vector3 size, bool casts) {
    return {Bounds(center, size), 0, casts};
}

TEST(ShadowBlobs, AFigureThrowsOneBlobOntoTheTopItStandsOnFadingAsItRises) {
    LayerMask all{-1};
    ShadowBody tile = Body({0, -0.15f, 0}, {1, 0.3f, 1}, false);
    std::vector<ShadowBody> bodies = {tile, Body({0, 0.5f, 0}, {0.4f, 1, 0.3f}, true)};
    std::vector<ShadowBlob> blobs = FindShadowBlobs(bodies, all);
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_FLOAT_EQ(blobs[0].center.y, 0);
    EXPECT_GT(blobs[0].radii.x, 0.2f);
    EXPECT_EQ(blobs[0].clipMin, Vector2(-0.5f, -0.5f));
    float standing = blobs[0].strength;

    bodies[1].bounds.center.y += 0.75f;  // half way to gone
    blobs = FindShadowBlobs(bodies, all);
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_NEAR(blobs[0].strength, standing * 0.5f, 1e-4f);
    bodies[1].bounds.center.y += 1.0f;
    EXPECT_TRUE(FindShadowBlobs(bodies, all).empty());

    // Nothing under it (off the board), or a tile the camera does not see: no blob.
    bodies[1].bounds.center = {3, 0.5f, 0};
    EXPECT_TRUE(FindShadowBlobs(bodies, all).empty());
    bodies[1].bounds.center = {0, 0.5f, 0};
    bodies[0].layer = 4;
    EXPECT_TRUE(FindShadowBlobs(bodies, LayerMask{~(1 << 4)}).empty());
}

TEST(ShadowBlobs, TheHighestTopBelowWinsSoStackedBodiesShadowTheOneUnder) {
    std::vector<ShadowBody> bodies = {Body({0, -0.5f, 0}, {10, 1, 10}, false),
                                      Body({0, 0.25f, 0}, {1, 0.5f, 1}, true),
                                      Body({0, 0.75f, 0}, {0.4f, 0.5f, 0.4f}, true)};
    std::vector<ShadowBlob> blobs = FindShadowBlobs(bodies, LayerMask{-1});
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_FLOAT_EQ(blobs[0].center.y, 0);     // the box on the ground
    EXPECT_FLOAT_EQ(blobs[1].center.y, 0.5f);  // the small one on the box
}

TEST(ShadowBlobs, PartsJoinEvenWhenOnlyTheirJoinedPatchReachesAnEarlierPart) {
    // B and C overlap; A overlaps neither, only the patch the two make together.
    std::vector<ShadowBody> bodies = {
        Body({0, -0.5f, 0}, {20, 1, 20}, false), Body({0.5f, 0.5f, 0.5f}, {1, 1, 1}, true),
        Body({1.75f, 0.5f, 2.5f}, {2.5f, 1, 1}, true),
        Body({2.5f, 0.5f, 0.75f}, {1, 1, 3.5f}, true), Body({-6, 0.5f, -6}, {1, 1, 1}, true)};
    std::vector<ShadowBlob> blobs = FindShadowBlobs(bodies, LayerMask{-1});
    ASSERT_EQ(blobs.size(), 2u);
    const ShadowBlob& joined = blobs[0].center.x > 0 ? blobs[0] : blobs[1];
    EXPECT_FLOAT_EQ(joined.center.x, 1.5f);  // x from 0 to 3
    EXPECT_FLOAT_EQ(joined.center.z, 1.0f);  // z from -1 to 3
}

}  // namespace
}  // namespace ph
