/*
 * Turns the local radius and the object's scale into a sphere in world units.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(SphereCollider)

ColliderShape SphereCollider::worldShape() const {
    Vector3 scale = glm::abs(transform().lossyScale());
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // Signs are dropped: radius 0.5 under scale (1, -3, 2) gives 1.5.
    s.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
    return s;
}

}  // namespace ph
