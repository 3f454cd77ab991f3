// The renderer's geometry that needs no GL: where the game sits in the window, blob shadows,
// image fills, line ribbons.
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/MeshProgram.h"
#include "platform/sdl/RectCover.h"
#include "platform/sdl/RibbonBuilder.h"
#include "platform/sdl/ShadowBlobs.h"
#include "platform/sdl/UiFill.h"

namespace ph {
namespace {

// Every pixel of the rectangles is covered by exactly one rectangle of the cover, and no other.
TEST(RectCover, CoversTheSamePixelsEachOnce) {
    struct Case {
        const char* what;
        std::vector<PixelRect> rects;
        size_t atMost;  // rectangles in the cover
    } cases[] = {
        {"nothing", {}, 0},
        {"one", {{2, 3, 4, 5}}, 1},
        {"empty ones are left out", {{2, 3, 0, 5}, {1, 1, 3, -2}}, 0},
        {"one inside another", {{0, 0, 10, 10}, {2, 2, 3, 3}}, 1},
        {"side by side, touching", {{0, 0, 4, 4}, {4, 0, 4, 4}}, 1},
        {"a row of overlapping figures", {{0, 0, 6, 8}, {5, 1, 6, 8}, {10, 0, 6, 8}}, 5},
        {"a grid of overlapping cells",
         {{0, 0, 5, 5}, {4, 0, 5, 5}, {0, 4, 5, 5}, {4, 4, 5, 5}},
         3},
        {"apart", {{0, 0, 2, 2}, {5, 5, 2, 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PixelRect> cover = DisjointCover(c.rects);
        EXPECT_LE(cover.size(), c.atMost);
        int counts[24][24] = {};
        bool wanted[24][24] = {};
        for (const PixelRect& r : c.rects)
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    wanted[y][x] = true;
        for (const PixelRect& r : cover)
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    ++counts[y][x];
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(counts[y][x], wanted[y][x] ? 1 : 0) << x << "," << y;
    }
}

TEST(Letterbox, WideWindowsShowTheGameCentredAtThreeByFourAndTallOnesWhole) {
    struct Case {
        int w, h;
        PixelRect want;
    } cases[] = {{540, 960, {0, 0, 540, 960}},
                 {1080, 2340, {0, 0, 1080, 2340}},
                 {1200, 800, {300, 0, 600, 800}},
                 {1920, 1080, {555, 0, 810, 1080}},
                 {0, 0, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        PixelRect r = GameViewport(c.w, c.h);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.want.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPointsBecomeGamePixelsWithYUpInsideTheBars) {
    PixelRect bars{300, 0, 600, 800};
    // HiDPI: points are doubled into pixels, and the top of the window is the top of the game.
    EXPECT_EQ(WindowToGame({150, 0}, 2, 800, bars), Vector2(0, 800));
    EXPECT_EQ(WindowToGame({450, 400}, 2, 800, bars), Vector2(600, 0));
    EXPECT_EQ(WindowToGame({270, 480}, 1, 960, {0, 0, 540, 960}), Vector2(270, 480));
    // And back: where a game pixel shows, as the browser build's probe reports it.
    for (Vector2 window : {Vector2(150, 0), Vector2(450, 400), Vector2(333, 17)})
        EXPECT_EQ(GameToWindow(WindowToGame(window, 2, 800, bars), 2, 800, bars), window);
}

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
