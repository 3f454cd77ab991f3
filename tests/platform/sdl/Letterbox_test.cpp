// Where the game sits in the window, and how window points map to its pixels.
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace ph {
namespace {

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

}  // namespace
}  // namespace ph
