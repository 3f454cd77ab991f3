#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/visual/Sprite.h"

namespace ph {

// An RGBA picture made on the CPU, bottom row first (as GL textures take it), straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // The pixel at (x, y), y counted up from the bottom row.
    const uint8_t* At(int x, int y) const {
        return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    }
};

// Coverage of one glyph: one byte per pixel, top row first, as a font library draws it.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// Draws a glyph of `font` (null: the default font) at a pixel size; false when it has none.
using GlyphSource =
    std::function<bool(const Font* font, int codepoint, int pixelSize, GlyphCoverage& out)>;

// Paints a sprite's description at `scale` times its pixel size: the shape's signed distance gives
// a one-pixel soft edge, the outline is a band inside the edge, a coin gets an inner ring, and a
// glyph comes from `glyphs` (blank without one). Pixels outside the shape keep the edge's colour
// with no alpha, so filtering never darkens the rim.
Bitmap RasterizeSprite(const Sprite& sprite, float scale, const GlyphSource& glyphs);

}  // namespace ph
