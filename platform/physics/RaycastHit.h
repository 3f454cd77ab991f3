#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ph {

class Collider;

// Where a ray met a collider. The references read as null once their targets are destroyed.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Transform> transform;  // the hit collider's object
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // the surface normal at `point`, facing the ray
    float distance = 0;       // from the ray's origin to `point`
};

}  // namespace ph
