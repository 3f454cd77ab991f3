#pragma once
#include "platform/core/Engine.h"

namespace ph {

// The physics step of the frame loop: brings Bullet up to date with the Transforms, advances it by
// one fixed step, writes dynamic bodies back, then sends OnTriggerEnter for contacts that began.
class PhysicsSystem : public EngineSystem {
  public:
    void OnPhysicsStep(float dt) override;
    void OnReset() override;  // drops the Bullet world with everything in it
};

// Adds the physics step to the engine's frame loop (idempotent).
void InstallPhysics();

}  // namespace ph
