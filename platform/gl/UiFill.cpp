#include "platform/gl/UiFill.h"

#include <algorithm>
#include <cmath>

namespace ph {
namespace {

// Where a ray from the middle at angle `a` (radians) leaves the unit square.
Vector2 Edge(float a) {
    Vector2 d(std::cos(a), std::sin(a));
    float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2(0.5f) + d * k;
}

}  // namespace

std::vector<Vector2> FillShape(FillMethod method, int origin, bool clockwise, float amount) {
    amount = math::Clamp01(amount);
    if (amount <= 0) return {};
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        float lo = origin == 1 ? 1 - amount : 0, hi = origin == 1 ? 1 : amount;
        if (method == FillMethod::Horizontal) return {{lo, 0}, {hi, 0}, {hi, 1}, {lo, 1}};
        return {{0, lo}, {1, lo}, {1, hi}, {0, hi}};
    }
    // Radial360 from the bottom (0), right (1), top (2) or left (3), turning clockwise or not.
    const float pi = 3.14159265f;
    float start = (-0.5f + 0.5f * float(((origin % 4) + 4) % 4)) * pi;
    float sweep = amount * 2 * pi * (clockwise ? -1.0f : 1.0f);
    std::vector<Vector2> fan{{0.5f, 0.5f}, Edge(start)};
    // Corners inside the sweep, in turning order, keep the edge straight between stops.
    std::vector<float> stops;
    for (int k = -8; k <= 8; ++k) {
        float corner = pi * 0.25f + float(k) * pi * 0.5f;
        float t = (corner - start) / sweep;
        if (t > 1e-5f && t < 1 - 1e-5f) stops.push_back(t);
    }
    std::sort(stops.begin(), stops.end());
    for (float t : stops)
        fan.push_back(Edge(start + sweep * t));
    fan.push_back(Edge(start + sweep));
    return fan;
}

std::vector<float> SliceStops(float size, float a, float b) {
    a = std::max(a, 0.0f);
    b = std::max(b, 0.0f);
    if (a + b > size && a + b > 0) {
        float k = size / (a + b);
        a *= k;
        b *= k;
    }
    return {0, a, size - b, size};
}

}  // namespace ph
