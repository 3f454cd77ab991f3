/*
 * Registers the physics types, then installs the physics step.
 */
#include "app/ModuleWiring.h"
#include "platform/physics/PhysicsModule.h"

namespace ph {

void WirePhysics() {
    RegisterPhysicsTypes();
    InstallPhysics();
}

}  // namespace ph
