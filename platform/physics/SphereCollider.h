#pragma once
#include "platform/physics/Collider.h"

namespace ph {

// A sphere collider of `radius` local units around `center`. A non-uniform scale takes its
// largest axis, so the sphere always encloses the scaled shape.
class SphereCollider : public Collider {
    PH_COMPONENT(SphereCollider)
  public:
    float radius = 0.5f;

    template <class V>
    void fields(V& v) {
        Collider::fields(v);
        v("radius", radius);
    }

    ColliderShape worldShape() const override;
    Vector3 localSize() const override { return Vector3(radius, 0, 0); }
};

}  // namespace ph
