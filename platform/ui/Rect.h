#pragma once
#include "platform/core/Math.h"

namespace ph {

// An axis-aligned rectangle: its lower-left corner (x, y) and its size. UI rectangles use it in
// canvas units and in screen pixels (y up from the bottom edge).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    template <class V>
    void fields(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }

    static Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Half-open, so neighbours sharing an edge never both hold a point and an empty rectangle
    // (a picture scaled to zero) holds none.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace ph
