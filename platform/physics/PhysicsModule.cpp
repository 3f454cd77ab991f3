/*
 * Enters the physics component types, the abstract Collider base included, in the type registry.
 */
#include "platform/physics/PhysicsModule.h"

#include "platform/core/TypeInfo.h"

namespace ph {

void RegisterPhysicsTypes() {
    TypeRegistry::Register<Collider>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<Rigidbody>();
}

}  // namespace ph
