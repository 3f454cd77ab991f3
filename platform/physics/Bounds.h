#pragma once
#include "platform/core/Math.h"

namespace ph {

// An axis-aligned box in world space, kept as a centre and half sizes (extents).
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    // A box centred at `c` with full size `size`.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi);
    // Grows the box to take in a point or another box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace ph
