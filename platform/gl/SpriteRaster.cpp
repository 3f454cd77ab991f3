/*
 * Paints a sprite into an RGBA bitmap by one of two paths. A glyph takes its coverage from the
 * GlyphSource, centred in the raster and dilated when there is an outline. Other shapes evaluate a
 * signed distance at each pixel centre and turn it into coverage and an outline band. Shape works
 * out sizes and polygon points once, before the pixel loop, and refers to the sprite, which must
 * outlive it. Both paths end in Put.
 */
#include "platform/gl/SpriteRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace ph {
namespace {

using V2 = glm::vec2;

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

float Dot2(V2 v) {
    return glm::dot(v, v);
}

// Signed distance to a closed polygon (negative inside).
float PolygonDistance(const std::vector<V2>& poly, V2 p) {
    float d = Dot2(p - poly[0]);
    float s = 1;
    // j trails i by one, so the first pass takes the closing edge from the last point back to the
    // first.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i, ++i) {
        V2 e = poly[j] - poly[i];
        V2 w = p - poly[i];
        // Clamping the projection gives the nearest point on the edge itself, not on its endless
        // line. Distances stay squared until the end, so one root is enough.
        V2 b = w - e * Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, Dot2(b));
        // Flips the sign for each edge that a level ray from p crosses. Pairing >= with < counts a
        // corner at p's own height for one of its edges only; an odd number of crossings leaves s
        // at -1, inside.
        bool c1 = p.y >= poly[i].y, c2 = p.y<poly[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Unsigned distance; callers subtract half a stroke width to get a bar with round ends.
float SegmentDistance(V2 p, V2 a, V2 b) {
    V2 pa = p - a, ba = b - a;
    float h = Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h);
}

float RoundedBoxDistance(V2 p, V2 half, float r) {
    // Measures against a box shrunk by r, then takes r off again, which rounds the corners. With
    // half (10, 5), r 2 and p (10, 0), q is (2, -3) and the result 2 + 0 - 2 = 0, right on the
    // edge.
    V2 q = glm::abs(p) - half + V2(r);
    return glm::length(glm::max(q, V2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// The heart of unit size: tip at (0, 0), lobes up to y 1.1, x within +-0.6.
float HeartDistance(V2 p) {
    p.x = std::abs(p.x);
    // Beyond the line x + y = 1 the outline is the lobe, an arc round (0.25, 0.75). Below it, the
    // nearest point is either the notch at (0, 1) or one on the straight side x = y, whose left
    // half is inside.
    if (p.y + p.x > 1.0f) return std::sqrt(Dot2(p - V2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    float a = Dot2(p - V2(0.0f, 1.0f));
    float b = Dot2(p - 0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(a, b)) * (p.x - p.y < 0 ? -1.0f : 1.0f);
}

std::vector<V2> Scaled(std::vector<V2> pts, float k) {
    for (V2& v : pts)
        v *= k;
    return pts;
}

// The distance field of the sprite's shape in raster pixels around its centre (unrotated frame).
struct Shape {
    const Sprite& s;
    float scale;
    V2 half;  // half size in raster pixels
    float r;  // the largest radius that fits
    std::vector<V2> poly;

    Shape(const Sprite& sprite, float k) : s(sprite), scale(k) {
        half = V2(sprite.size.x, sprite.size.y) * k * 0.5f;
        r = std::min(half.x, half.y);
        switch (sprite.shape) {
            case SpriteShape::Star: {
                // Fewer than three points count as three. Outer and inner corners alternate from
                // the top, pi / n apart: 36 degrees for five points.
                int n = std::max(sprite.points, 3);
                float inner = r * Clamp01(sprite.innerRadius);
                for (int i = 0; i < 2 * n; ++i) {
                    float a = 3.14159265f * 0.5f + 3.14159265f * float(i) / float(n);
                    float rr = i % 2 == 0 ? r : inner;
                    poly.push_back(V2(std::cos(a), std::sin(a)) * rr);
                }
                break;
            }
            case SpriteShape::Arrow:
                // Points right before rotation. Scaling by r, the smaller half size, keeps its
                // proportions in a sprite that is not square.
                poly = Scaled({{-0.9f, -0.26f},
                               {0.1f, -0.26f},
                               {0.1f, -0.72f},
                               {0.92f, 0.0f},
                               {0.1f, 0.72f},
                               {0.1f, 0.26f},
                               {-0.9f, 0.26f}},
                              r);
                break;
            case SpriteShape::Triangle:
                poly = Scaled({{-0.62f, -0.86f}, {0.92f, 0.0f}, {-0.62f, 0.86f}}, r);
                break;
            default:
                break;
        }
    }

    float Distance(V2 p) const {
        switch (s.shape) {
            case SpriteShape::RoundedRect:
                // The radius is given in sprite pixels, hence the scale. The cap at r keeps the
                // shrunk box from turning inside out, so a large radius gives a pill.
                return RoundedBoxDistance(p, half, std::clamp(s.cornerRadius * scale, 0.0f, r));
            case SpriteShape::Circle:
            case SpriteShape::Coin: {
                // An ellipse when the sprite is not square; exact for circles.
                V2 q = p / half;
                return (glm::length(q) - 1.0f) * r;
            }
            case SpriteShape::Ring: {
                float len = glm::length(p / half) * r;
                // The larger of the two distances is negative only between the two circles: with r
                // 10 and an inner radius of 0.6, a length of 8 gives max(-2, -2) = -2.
                return std::max(len - r, r * Clamp01(s.innerRadius) - len);
            }
            case SpriteShape::Heart: {
                // One scale for both axes fits the heart without stretching it. Adding 0.555 puts
                // the sprite's centre at the heart's mid height, since its tip is at 0, and the
                // final * k turns the distance back into pixels.
                float k = std::min(half.x * 2 / 1.21f, half.y * 2 / 1.11f);
                return HeartDistance(p / k + V2(0, 0.555f)) * k;
            }
            case SpriteShape::Star:
            case SpriteShape::Arrow:
            case SpriteShape::Triangle:
                return PolygonDistance(poly, p);
            case SpriteShape::Check: {
                V2 a = V2(-0.68f, 0.02f) * r, b = V2(-0.2f, -0.48f) * r, c = V2(0.72f, 0.58f) * r;
                return std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c)) - 0.17f * r;
            }
            case SpriteShape::Cross: {
                float e = 0.62f * r;
                return std::min(SegmentDistance(p, V2(-e, -e), V2(e, e)),
                                SegmentDistance(p, V2(-e, e), V2(e, -e))) -
                       0.17f * r;
            }
            case SpriteShape::Glyph:
                break;
        }
        // Reads as far outside, so coverage is 0. RasterizeSprite handles glyphs before it builds
        // a Shape.
        return 1e9f;
    }
};

// Coverage of the glyph centred in the raster, with its ink box filling most of it.
std::vector<float> GlyphAlpha(const Sprite& s, int w, int h, const GlyphSource& glyphs) {
    std::vector<float> out(size_t(w) * size_t(h), 0.0f);
    if (!glyphs || s.codepoint <= 0) return out;
    // Draws the glyph and finds its ink box, both ends inclusive. Pixels of 8 or less don't count,
    // so a faint fringe can't shift the centring; if none count, x1 stays -1 and the result is
    // false.
    auto render = [&](int px, GlyphCoverage& g, int& x0, int& y0, int& x1, int& y1) {
        if (!glyphs(s.font.get(), s.codepoint, std::max(px, 1), g) || g.width <= 0) return false;
        x0 = g.width, y0 = g.height, x1 = -1, y1 = -1;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.alpha[size_t(y) * size_t(g.width) + size_t(x)] > 8) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return x1 >= x0;
    };
    GlyphCoverage g;
    int x0, y0, x1, y1;
    int size = int(float(std::min(w, h)) * 0.8f);
    if (!render(size, g, x0, y0, x1, y1)) return out;
    float fit =
        std::min(0.84f * float(w) / float(x1 - x0 + 1), 0.84f * float(h) / float(y1 - y0 + 1));
    // The ink box for a given size is known only after drawing, so a poor fit is drawn once more.
    // In a 100 x 100 raster the first size is 80; ink 50 wide and 60 high gives a fit of 1.4 and a
    // second size of about 112.
    if (fit < 0.97f || fit > 1.05f) {
        if (!render(int(float(size) * fit), g, x0, y0, x1, y1)) return out;
    }
    int iw = x1 - x0 + 1, ih = y1 - y0 + 1;
    int ox = (w - iw) / 2, oy = (h - ih) / 2;
    for (int y = 0; y < ih; ++y) {
        int ty = oy + y;  // from the top of the raster
        // The second drawing's fit is not measured again, so its ink may still reach past the
        // raster.
        if (ty < 0 || ty >= h) continue;
        for (int x = 0; x < iw; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= w) continue;
            uint8_t a = g.alpha[size_t(y0 + y) * size_t(g.width) + size_t(x0 + x)];
            // Turns the rows over: the glyph comes top row first, the raster is bottom row first.
            out[size_t(h - 1 - ty) * size_t(w) + size_t(tx)] = float(a) / 255.0f;
        }
    }
    return out;
}

// The largest coverage within `radius` pixels, for the outline round a glyph.
std::vector<float> Dilate(const std::vector<float>& a, int w, int h, float radius) {
    int r = int(std::ceil(radius));
    std::vector<float> out(a.size(), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    // Full weight up to radius - 0.5, fading to none at radius + 0.5, which keeps
                    // the outline's rim soft. For radius 2, an offset of (2, 0) weighs 0.5 and (1,
                    // 1) weighs 1.
                    float fall = Clamp01(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
                    best = std::max(best, a[size_t(sy) * size_t(w) + size_t(sx)] * fall);
                }
            out[size_t(y) * size_t(w) + size_t(x)] = best;
        }
    return out;
}

// Ignores c.a, so callers multiply it into alpha themselves. x and y must lie inside the bitmap.
void Put(Bitmap& b, int x, int y, const Color& c, float alpha) {
    uint8_t* p = &b.rgba[(size_t(y) * size_t(b.width) + size_t(x)) * 4];
    p[0] = math::ChannelByte(c.r), p[1] = math::ChannelByte(c.g), p[2] = math::ChannelByte(c.b);
    p[3] = math::ChannelByte(alpha);
}

}  // namespace

Bitmap RasterizeSprite(const Sprite& sprite, float scale, const GlyphSource& glyphs) {
    Bitmap out;
    scale = scale > 0 ? scale : 1;
    out.width = std::max(1, int(std::lround(sprite.size.x * scale)));
    out.height = std::max(1, int(std::lround(sprite.size.y * scale)));
    out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    const int w = out.width, h = out.height;
    const float outline = std::max(sprite.outlineWidth, 0.0f) * scale;
    // Without an outline the edge takes the fill colour, so blends between the two change nothing.
    const Color fill = sprite.color, edge = outline > 0 ? sprite.outlineColor : sprite.color;

    if (sprite.shape == SpriteShape::Glyph) {
        std::vector<float> ink = GlyphAlpha(sprite, w, h, glyphs);
        std::vector<float> all = outline > 0 ? Dilate(ink, w, h, outline) : ink;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * size_t(w) + size_t(x);
                float inner = ink[i];
                // The ink's share of the dilated coverage picks the colour: ink 0.5 under full
                // coverage is halfway between edge and fill. The 1e-4 avoids dividing by zero
                // where there is no coverage.
                Color c =
                    Color::Lerp(edge, fill, outline > 0 ? inner / std::max(all[i], 1e-4f) : 1);
                Put(out, x, y, c,
                    all[i] * (outline > 0 ? Color::Lerp(edge, fill, inner).a : fill.a));
            }
        return out;
    }

    Shape shape(sprite, scale);
    // Turning the sample point backwards turns the shape forwards, anticlockwise. At 90 degrees
    // the pixel at (0, 5) samples (5, 0), so an arrow points up. The raster doesn't grow, so parts
    // turned past its border are cut off.
    float angle = -sprite.rotation * math::kDeg2Rad;
    float ca = std::cos(angle), sa = std::sin(angle);
    const float ringRadius = 0.72f * shape.r;
    const float ringHalf = std::max(outline, 0.05f * shape.r) * 0.5f;
    const Color ringColor =
        outline > 0 ? sprite.outlineColor : fill * Color{0.78f, 0.78f, 0.78f, 1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            V2 p(float(x) + 0.5f - float(w) * 0.5f, float(y) + 0.5f - float(h) * 0.5f);
            p = V2(ca * p.x - sa * p.y, sa * p.x + ca * p.y);
            float d = shape.Distance(p);
            // Coverage falls from 1 to 0 as d goes from -0.5 to 0.5. The fill uses the same ramp
            // moved inwards by the outline: at width 3, d = -3 is half edge, half fill.
            float cover = Clamp01(0.5f - d);
            float inner = outline > 0 ? Clamp01(0.5f - (d + outline)) : 1.0f;
            Color c = Color::Lerp(edge, fill, inner);
            if (sprite.shape == SpriteShape::Coin) {
                float ring = Clamp01(0.5f - (std::abs(glm::length(p) - ringRadius) - ringHalf));
                c = Color::Lerp(c, ringColor, ring);
            }
            Put(out, x, y, c, cover * c.a);
        }
    return out;
}

}  // namespace ph
