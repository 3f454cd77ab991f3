/*
 * Turns UTF-8 text into positioned glyph boxes: decode to code points, split these into line
 * ranges, measure each line, then walk the lines again with a pen. Measure and the placing loop
 * must add kerning and advance alike, both starting a line with a previous code point of 0, or
 * alignment would no longer match the widths.
 */
#include "platform/gl/TextLayout.h"

#include <algorithm>

#include "platform/gl/GlyphAtlas.h"

namespace ph {
namespace {

constexpr int kReplacement = 0xFFFD;

// Width of code points [from, to) on one line.
float Measure(GlyphAtlas& atlas, const std::vector<int>& cps, size_t from, size_t to) {
    float w = 0;
    int prev = 0;
    for (size_t i = from; i < to; ++i) {
        w += float(atlas.Kerning(prev, cps[i]) + atlas.Glyph(cps[i]).advance);
        prev = cps[i];
    }
    return w;
}

}  // namespace

std::vector<int> DecodeUtf8(std::string_view text) {
    std::vector<int> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length; a stray continuation byte gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload. For E2 82 AC it leaves 2, and six more bits from
        // each following byte make 0x20AC.
        int cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Skips just the lead byte, so valid text right after a broken sequence is still read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

TextBlock LayoutText(GlyphAtlas& atlas, std::string_view text, float wrapWidth, float lineSpacing,
                     TextAlignment alignment) {
    std::vector<int> cps = DecodeUtf8(text);
    // Lines as [begin, end) ranges: at each space, a line that got too wide breaks at the space
    // before, so words stay whole.
    std::vector<std::pair<size_t, size_t>> lines;
    const size_t none = size_t(-1);
    size_t start = 0;
    // Runs one past the end so that the last line is closed without a '\n'; empty text gives one
    // empty line.
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i] != '\n') continue;
        size_t lineStart = start, breakAt = none;
        for (size_t k = start; k <= i; ++k) {
            if (k < i && cps[k] != ' ') continue;
            // For "aa bb cc" where only "aa bb" fits, the check at the end (k = 8) breaks at the
            // space at 5: the lines are [0, 5) and [6, 8), and the space itself is dropped.
            if (wrapWidth > 0 && breakAt != none && Measure(atlas, cps, lineStart, k) > wrapWidth) {
                lines.emplace_back(lineStart, breakAt);
                lineStart = breakAt + 1;
            }
            breakAt = k < i ? k : none;
        }
        lines.emplace_back(lineStart, i);
        start = i + 1;
    }

    TextBlock block;
    block.lines = int(lines.size());
    const float skip = float(atlas.lineSkip()) * lineSpacing;
    std::vector<float> widths;
    for (auto [a, b] : lines)
        widths.push_back(Measure(atlas, cps, a, b));
    block.size.x = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    // Line skips lie between baselines, so the font's own height is added once: skip 20, ascent 12
    // and descent -4 give 56 for three lines.
    block.size.y = lines.empty()
                       ? 0
                       : skip * float(lines.size() - 1) + float(atlas.ascent() - atlas.descent());
    std::vector<GlyphInfo> placed;
    for (size_t l = 0; l < lines.size(); ++l) {
        float pen = 0;
        if (alignment == TextAlignment::Center) pen = (block.size.x - widths[l]) * 0.5f;
        if (alignment == TextAlignment::Right) pen = block.size.x - widths[l];
        // The first baseline sits one ascent below the block's top, which is y 0.
        float baseline = -float(atlas.ascent()) - skip * float(l);
        int prev = 0;
        for (size_t i = lines[l].first; i < lines[l].second; ++i) {
            pen += float(atlas.Kerning(prev, cps[i]));
            const GlyphInfo& g = atlas.Glyph(cps[i]);
            // Glyphs without ink, such as spaces, only move the pen. The two lists grow together,
            // so the last loop can pair them by index.
            if (g.width > 0) {
                PlacedGlyph p;
                p.min = Vector2(pen + float(g.left), baseline + float(g.bottom));
                p.max = p.min + Vector2(float(g.width), float(g.height));
                block.glyphs.push_back(p);
                placed.push_back(g);
            }
            pen += float(g.advance);
            prev = cps[i];
        }
    }
    // Texture coordinates last: the atlas may have grown while the glyphs were drawn.
    for (size_t i = 0; i < placed.size(); ++i)
        block.glyphs[i].uv = atlas.UvRect(placed[i]);
    return block;
}

}  // namespace ph
