#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ph {

static Collider* LiveCollider(Handle h) {
    auto* c = dynamic_cast<Collider*>(ObjectTable::Resolve(h));
    return c && c->registered() ? c : nullptr;
}

void PhysicsSystem::OnPhysicsStep(float dt) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(true);
    // Colliders riding on bodies, and children of bodies, follow them now; when no body was
    // moved, nothing has changed since the sync before the step.
    if (world.Simulate(dt)) world.Sync();
    // Receivers may destroy, switch off or add colliders, so every report checks both ends again.
    Engine& engine = Engine::Get();
    for (const TriggerPair& pair : world.FindNewTriggerContacts()) {
        Collider* a = LiveCollider(pair.a);
        Collider* b = LiveCollider(pair.b);
        if (!a || !b) continue;
        engine.DispatchTriggerEnter(a->gameObject(), *b);
        a = LiveCollider(pair.a);
        b = LiveCollider(pair.b);
        if (!a || !b) continue;
        engine.DispatchTriggerEnter(b->gameObject(), *a);
    }
}

void PhysicsSystem::OnReset() {
    PhysicsWorld::Drop();
}

void InstallPhysics() {
    static PhysicsSystem system;
    Engine::Get().AddSystem(&system);
}

}  // namespace ph
