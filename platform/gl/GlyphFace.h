#pragma once
#include <memory>
#include <string>

#include "platform/gl/SpriteRaster.h"

namespace ph {

// A glyph's box as the face reports it, in pixels with y up from the baseline.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
};

// One typeface at one pixel size, as the glyph atlas reads it. The font rasteriser lives with the
// window (it comes with the platform's font library), so the renderer only sees this.
class GlyphFace {
  public:
    virtual ~GlyphFace() = default;

    virtual int ascent() const = 0;
    virtual int descent() const = 0;  // below the baseline, negative
    virtual int lineSkip() const = 0;
    // The glyph's box and advance; false (leaving `out` alone) when the face cannot measure it.
    virtual bool Measure(int codepoint, GlyphMetrics& out) const = 0;
    // The glyph drawn as coverage over the font's whole height from the ascent down, top row
    // first; false when it cannot be drawn.
    virtual bool Draw(int codepoint, GlyphCoverage& out) const = 0;
    // Extra advance between two glyphs (usually negative or zero).
    virtual int Kerning(int previous, int next) const = 0;
};

// Opens font files as faces: the platform's font rasteriser, handed to the font library.
class FontRasterizer {
  public:
    virtual ~FontRasterizer() = default;

    // Starts the rasteriser; false with the reason when it cannot.
    virtual bool Start(std::string& error) = 0;
    // The face of the file at `path` at `pixelSize`; null, with a logged warning, when it does
    // not open.
    virtual std::unique_ptr<GlyphFace> Open(const std::string& path, int pixelSize) = 0;
};

}  // namespace ph
