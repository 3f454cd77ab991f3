#include "platform/core/Bounds.h"

#include <cmath>

namespace ph {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    extents += Vector3(amount * 0.5f);
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
           a1.z >= b0.z;
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    // The new half-size along each world axis is the sum of the absolute projections of the
    // transformed local axes, which is exact for the box's eight corners.
    Bounds out;
    out.center = Vector3(m * Vector4(center, 1));
    for (int axis = 0; axis < 3; ++axis) {
        float e = 0;
        for (int k = 0; k < 3; ++k)
            e += std::fabs(m[k][axis]) * extents[k];
        out.extents[axis] = e;
    }
    return out;
}

}  // namespace ph
