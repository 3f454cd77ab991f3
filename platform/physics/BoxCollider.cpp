#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(BoxCollider)

ColliderShape BoxCollider::worldShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // A negative scale mirrors the box; the volume it covers is the same.
    s.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
    return s;
}

}  // namespace ph
