// The pixels round outlined objects, each covered once however many areas overlap.
#include <vector>

#include <gtest/gtest.h>

#include "platform/gl/RectCover.h"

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

}  // namespace
}  // namespace ph
