#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/GlyphFace.h"
#include "platform/gl/SpriteRaster.h"

namespace ph {

// One glyph as text layout needs it, in pixels with y up from the baseline.
struct GlyphInfo {
    int advance = 0;
    int left = 0;    // ink box left edge from the pen position
    int bottom = 0;  // ink box bottom edge from the baseline
    int width = 0;   // ink box size; 0 for blank glyphs such as spaces
    int height = 0;
    int atlasX = 0, atlasY = 0;  // ink box place in the atlas, texture rows bottom-up
};

// The glyphs of one typeface at one pixel size, drawn by its face the first time they are used and
// packed in rows into a one-channel texture that grows when full. It owns the face.
class GlyphAtlas {
  public:
    GlyphAtlas(std::unique_ptr<GlyphFace> face, int pixelSize);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const GlyphInfo& Glyph(int codepoint);
    // Extra advance between two glyphs (usually negative or zero).
    int Kerning(int previous, int next) const;

    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }  // below the baseline, negative
    int lineSkip() const { return lineSkip_; }

    // Texture coordinates of a glyph's ink box: (u0, v0, u1, v1), bottom-left to top-right.
    Vector4 UvRect(const GlyphInfo& glyph) const;
    // The atlas texture with every glyph asked for so far (uploads new ones; needs GL).
    GLuint Texture();

    // Moves on each time the atlas grows, which moves every glyph's texture coordinates: text
    // gathered before must be drawn before the grown texture is uploaded.
    int generation() const { return generation_; }

    // Coverage of a single glyph, top row first (for glyph sprites; needs no GL).
    bool Coverage(int codepoint, GlyphCoverage& out);

  private:
    bool Render(int codepoint, GlyphCoverage& cell, int& cellLeft);
    void Place(const GlyphCoverage& cell, GlyphInfo& info);

    std::unique_ptr<GlyphFace> face_;
    int pixelSize_;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    std::unordered_map<int, GlyphInfo> glyphs_;
    int width_ = 512, height_ = 64;
    std::vector<uint8_t> pixels_;  // texture rows bottom-up
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool dirty_ = true;
    int generation_ = 0;
    GlTexture texture_;
};

}  // namespace ph
