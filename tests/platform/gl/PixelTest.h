#pragma once
// The pixel tests' fixture: the desktop backend opened once for the whole program in a hidden
// window (SDL's offscreen driver needs no display), an empty engine per test, and pictures to
// look into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/gl/FrameRenderer.h"
#include "platform/ui/Ui.h"
#include "platform/visual/Render.h"

namespace ph::test {

// A rendered frame: RGBA, top row first; points are game pixels with y up, as Screen uses.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    Color At(int x, int y) const;
    // The share (0..1) of pixels in a rectangle (y up) that look like `color`: the same hue and
    // colourfulness within `tolerance`, whatever the light made of their brightness.
    float Share(int x, int y, int w, int h, Color color, float tolerance = 0.12f) const;
    // The share of pixels in a rectangle close to `color` in every channel.
    float ShareExact(int x, int y, int w, int h, Color color, float tolerance = 0.08f) const;
    // How many different colours (in steps of 1/16 per channel) the picture holds.
    int DistinctColors() const;
    // Writes the picture to $PH_PIXEL_DUMP/<name>.png when that variable is set (for looking).
    void Dump(const std::string& name) const;
};

// A colour with its brightness taken out: each channel over the largest one.
Color Chroma(Color c);

class PixelTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` engine frames (each drawn, as the desktop draws in the render phase) and
    // returns the last picture.
    Picture Render(int frames = 1);
    // The picture of the frame drawn last.
    static Picture LastPicture();
    // Resizes the window (in points); the screen follows at the next frame.
    static void ResizeWindow(int width, int height);
    // Where a world point shows in the picture (y up).
    static Vector2 OnScreen(const Vector3& world);

    static FrameRenderer* renderer();
    static const std::string& failure();
};

// A pixel test that plays the real game: every module and game type registered, the game's
// content open afresh (the fixture starts each test with no assets).
class GameContentTest : public PixelTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace ph::test
