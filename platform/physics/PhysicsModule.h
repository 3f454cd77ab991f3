#pragma once
// Everything game code needs from the physics module.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ph {

// Registers the physics component types by name (Collider, BoxCollider, SphereCollider, Rigidbody).
void RegisterPhysicsTypes();

}  // namespace ph
