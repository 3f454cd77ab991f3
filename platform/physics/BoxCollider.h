#pragma once
#include "platform/physics/Collider.h"

namespace ph {

// A box collider: `size` in the object's local units, centred at `center`.
class BoxCollider : public Collider {
    PH_COMPONENT(BoxCollider)
  public:
    Vector3 size{1, 1, 1};

    template <class V>
    void fields(V& v) {
        Collider::fields(v);
        v("size", size);
    }

    ColliderShape worldShape() const override;
    Vector3 localSize() const override { return size; }
};

}  // namespace ph
