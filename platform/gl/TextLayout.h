#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/visual/TextMesh.h"

namespace ph {

class GlyphAtlas;

// One glyph placed in a block of text: its ink box in pixels and where it is in the atlas.
struct PlacedGlyph {
    Vector2 min, max;
    Vector4 uv;  // u0, v0, u1, v1
};

// A laid-out block: glyph boxes relative to the block's top-left corner, y up (so they lie below
// 0), and the block's size.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size{0, 0};
    int lines = 0;
};

// Unicode code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<int> DecodeUtf8(std::string_view text);

// Lays text out in lines: breaks at '\n', and at spaces to keep lines within `wrapWidth` pixels
// when that is above 0 (a word longer than the width stands alone). Lines are `lineSpacing` times
// the font's line height apart and lined up by `alignment` inside the block.
TextBlock LayoutText(GlyphAtlas& atlas, std::string_view text, float wrapWidth, float lineSpacing,
                     TextAlignment alignment);

}  // namespace ph
