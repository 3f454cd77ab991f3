// Painted sprites: shapes, outlines, rotation, scale and glyphs, without GL.
#include <gtest/gtest.h>

#include "platform/gl/SpriteRaster.h"
#include "tests/platform/gl/FontFixture.h"

namespace ph {
namespace {

using GlyphSpriteTest = FontTest;

TEST_F(GlyphSpriteTest, GlyphSpritesAreCentredAndMissingFontsFallBack) {
    Sprite note;
    note.shape = SpriteShape::Glyph;
    note.codepoint = 0x266A;  // a note, for the sound button
    note.size = {64, 64};
    // The rasterizer has no font code of its own here: it asks this callback for a glyph's
    // coverage at a given font and pixel size. When no atlas comes back, the callback returns
    // false and leaves `out` untouched.
    GlyphSource source = [this](const Font* f, int cp, int px, GlyphCoverage& out) {
        GlyphAtlas* a = fonts.Atlas(f, px);
        return a && a->Coverage(cp, out);
    };
    Bitmap b = RasterizeSprite(note, 1, source);
    int inked = 0;
    float cx = 0, cy = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y)[3] > 128) {
                ++inked;
                cx += float(x);
                cy += float(y);
            }
    // Stops the test before the divisions below could divide by zero. 200 is about 5% of the 64 x
    // 64 = 4096 pixels.
    ASSERT_GT(inked, 200);
    EXPECT_NEAR(cx / float(inked), 32, 8);
    EXPECT_NEAR(cy / float(inked), 32, 8);
    EXPECT_TRUE(fonts.Atlas("NoSuchFont.ttf", 20));  // DejaVu Sans stands in
}

// Opaque share at a point of a painted sprite.
float Alpha(const Bitmap& b, float u, float v) {
    // `u` and `v` run from 0 to 1, and scaling by the size less one keeps 1 on the last pixel: at
    // width 64, 0.5 gives int(31.5) = 31. Row 0 is the bottom, so a larger `v` is higher up.
    return b.At(int(u * float(b.width - 1)), int(v * float(b.height - 1)))[3] / 255.0f;
}

TEST(SpriteRaster, ShapesFillTheirOwnPartOfTheSquare) {
    Sprite s;
    s.size = {64, 64};
    struct Case {
        SpriteShape shape;
        // `in` must land on a painted pixel and `out` on a clear one, both as shares of the
        // square.
        Vector2 in, out;
    } cases[] = {
        {SpriteShape::Circle, {0.5f, 0.5f}, {0.02f, 0.02f}},
        {SpriteShape::Ring, {0.5f, 0.95f}, {0.5f, 0.5f}},
        {SpriteShape::Heart, {0.5f, 0.3f}, {0.5f, 0.97f}},  // the point is at the bottom
        {SpriteShape::Star, {0.5f, 0.95f}, {0.06f, 0.94f}},
        {SpriteShape::Arrow, {0.9f, 0.5f}, {0.9f, 0.9f}},  // points right
        {SpriteShape::Triangle, {0.9f, 0.5f}, {0.95f, 0.95f}},
        {SpriteShape::Check, {0.4f, 0.28f}, {0.1f, 0.9f}},
        {SpriteShape::Cross, {0.5f, 0.5f}, {0.5f, 0.95f}},
        {SpriteShape::RoundedRect, {0.02f, 0.5f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        s.shape = c.shape;
        // An empty glyph source will do, since none of these shapes is a glyph.
        Bitmap b = RasterizeSprite(s, 1, {});
        SCOPED_TRACE(EnumName(c.shape));
        EXPECT_GT(Alpha(b, c.in.x, c.in.y), 0.9f);
        EXPECT_LT(Alpha(b, c.out.x, c.out.y), 0.1f);
    }
}

TEST(SpriteRaster, OutlinesRotationAndScale) {
    Sprite coin;
    coin.shape = SpriteShape::Coin;
    coin.size = {32, 32};
    coin.color = {1, 0.8f, 0, 1};
    coin.outlineColor = {0.5f, 0.3f, 0, 1};
    coin.outlineWidth = 3;
    Bitmap b = RasterizeSprite(coin, 2, {});
    ASSERT_EQ(b.width, 64);
    // Scale 2 makes the 3-pixel outline 6 pixels wide, so row 1 lies inside it; its red is 0.5 *
    // 255 = 127.5, rounded to 128.
    EXPECT_EQ(b.At(32, 1)[0], 128);   // the outline at the rim
    EXPECT_EQ(b.At(32, 32)[0], 255);  // the face in the middle
    EXPECT_EQ(b.At(0, 0)[3], 0);

    Sprite arrow;
    arrow.shape = SpriteShape::Arrow;
    arrow.rotation = 90;  // now it points up
    Bitmap up = RasterizeSprite(arrow, 1, {});
    // A quarter turn anticlockwise carries the tip from (0.9, 0.5) to (0.5, 0.9), and its old
    // place must now be clear.
    EXPECT_GT(Alpha(up, 0.5f, 0.9f), 0.9f);
    EXPECT_LT(Alpha(up, 0.9f, 0.5f), 0.1f);
}

}  // namespace
}  // namespace ph
