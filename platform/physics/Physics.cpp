/*
 * Static front for the one shared PhysicsWorld, which the first call creates if none exists; no
 * state is kept here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace ph {

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit* hit) {
    return PhysicsWorld::Get().Raycast(ray, maxDistance, mask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, mask);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

// A vector with a NaN or infinite part is logged and the old gravity stays.
void Physics::SetGravity(const Vector3& g) {
    PhysicsWorld::Get().SetGravity(g);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

}  // namespace ph
