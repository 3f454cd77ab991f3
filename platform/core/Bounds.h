#pragma once
#include "platform/core/Math.h"

namespace ph {

// An axis-aligned box: a centre and half-sizes. Meshes keep one in local space, renderers report
// one in world space.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    // A box of full `size` around `center`.
    Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    template <class V>
    void fields(V& v) {
        v("center", center);
        v("extents", extents);
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows the box to hold a point or another box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows every side by half of `amount`.
    void Expand(float amount);
    // Boundary points count as inside.
    bool Contains(const Vector3& point) const;
    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& other) const;
    // The box around this one after `m` (rotation, scale and translation) moved it.
    Bounds Transformed(const Matrix4& m) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace ph
