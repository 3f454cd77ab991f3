#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ph {

PH_DEFINE_COMPONENT(Collider)

Vector3 Collider::worldCenter() const {
    return transform().TransformPoint(center);
}

Bounds Collider::bounds() const {
    ColliderShape s = worldShape();
    if (s.kind == ColliderShape::Kind::Sphere) return Bounds(worldCenter(), Vector3(s.radius * 2));
    // A rotated box's enclosing box: each world axis gathers the box's half sizes through |R|.
    glm::mat3 r = glm::mat3_cast(transform().rotation());
    Vector3 e(0);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            e[row] += std::fabs(r[col][row]) * s.halfExtents[col];
    Bounds b;
    b.center = worldCenter();
    b.extents = e;
    return b;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
            if (body->registered()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

// A collider torn down without its callbacks (at process exit) must not leave an entry behind.
Collider::~Collider() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

}  // namespace ph
