/*
 * Turns codepoints into packed ink boxes in a one-channel picture and the metrics that text layout
 * needs. Glyph measures and draws a codepoint on its first request, Place trims and packs the
 * result, and the answer is remembered. Packing touches just the pixels in memory; Texture sends
 * them to GL when something was added.
 */
#include "platform/gl/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace ph {

GlyphAtlas::GlyphAtlas(std::unique_ptr<GlyphFace> face, int pixelSize)
    : face_(std::move(face)), pixelSize_(pixelSize) {
    ascent_ = face_->ascent();
    descent_ = face_->descent();
    lineSkip_ = std::max(face_->lineSkip(), 1);
    pixels_.assign(size_t(width_) * size_t(height_), 0);
}

bool GlyphAtlas::Render(int codepoint, GlyphCoverage& cell, int& cellLeft) {
    GlyphMetrics metrics;
    if (!face_->Measure(codepoint, metrics)) return false;
    // Ink reaching left of the pen starts the cell there: minX -2 gives -2, while minX 3 gives 0
    // and Place finds the blank columns itself.
    cellLeft = std::min(metrics.minX, 0);
    return face_->Draw(codepoint, cell);
}

bool GlyphAtlas::Coverage(int codepoint, GlyphCoverage& out) {
    int left = 0;
    return Render(codepoint, out, left);
}

void GlyphAtlas::Place(const GlyphCoverage& cell, GlyphInfo& info) {
    // The drawn cell spans the font's whole height from the ascent down; keep only the ink.
    int x0 = cell.width, y0 = cell.height, x1 = -1, y1 = -1;
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            if (cell.alpha[size_t(y) * size_t(cell.width) + size_t(x)]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // A cell without ink leaves x1 at -1, so the glyph keeps size 0 and takes no room in the
    // atlas.
    if (x1 < x0) return;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    info.width = w;
    info.height = h;
    info.left += x0;
    // Cell rows count down from the ascent: with ascent 20, a last ink row of 19 gives bottom 0,
    // and 23 gives -4, below the baseline.
    info.bottom = ascent_ - (y1 + 1);

    // A full row starts a new shelf above the tallest glyph of the old one. The extra pixel keeps
    // neighbours from bleeding in under linear filtering.
    if (shelfX_ + w + 1 > width_) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // Growing adds rows at the end and keeps the width, so the pixels and places already handed
    // out stay valid; the divisor of v changes, which the generation reports.
    while (shelfY_ + h + 1 > height_ && height_ < 8192) {
        height_ *= 2;
        pixels_.resize(size_t(width_) * size_t(height_), 0);
        ++generation_;
    }
    if (shelfY_ + h + 1 > height_ || w + 2 > width_) {
        info.width = info.height = 0;  // an atlas this full draws the glyph blank
        return;
    }
    info.atlasX = shelfX_;
    info.atlasY = shelfY_;
    for (int y = 0; y < h; ++y) {
        // Cell rows run top-down; atlas rows bottom-up.
        const uint8_t* src = &cell.alpha[size_t(y0 + y) * size_t(cell.width) + size_t(x0)];
        uint8_t* dst = &pixels_[size_t(shelfY_ + h - 1 - y) * size_t(width_) + size_t(shelfX_)];
        std::memcpy(dst, src, size_t(w));
    }
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    dirty_ = true;
}

const GlyphInfo& GlyphAtlas::Glyph(int codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    GlyphInfo info;
    GlyphMetrics metrics;
    if (face_->Measure(codepoint, metrics)) info.advance = metrics.advance;
    GlyphCoverage cell;
    int left = 0;
    if (Render(codepoint, cell, left)) {
        info.left = left;
        Place(cell, info);
    }
    // Blank and undrawable glyphs are kept too, so the face is asked once. References into the map
    // survive later insertions.
    return glyphs_.emplace(codepoint, info).first->second;
}

int GlyphAtlas::Kerning(int previous, int next) const {
    if (previous <= 0) return 0;
    return face_->Kerning(previous, next);
}

Vector4 GlyphAtlas::UvRect(const GlyphInfo& g) const {
    float w = float(width_), h = float(height_);
    return {float(g.atlasX) / w, float(g.atlasY) / h, float(g.atlasX + g.width) / w,
            float(g.atlasY + g.height) / h};
}

GLuint GlyphAtlas::Texture() {
    if (dirty_ || !texture_.id()) {
        // The whole picture is sent again, since its height may have changed.
        texture_.Create(width_, height_, TextureFormat::R8, pixels_.data());
        dirty_ = false;
    }
    return texture_.id();
}

}  // namespace ph
