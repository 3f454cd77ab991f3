/*
 * Advances one spring point by a single step.
 */
#include "game/utility/JellyVertex.h"

#include <glm/geometric.hpp>

namespace ph {

void JellyVertex::Shake(Vector3 target, float mass, float stiffness, float damping) {
    Force = (target - Position) * stiffness;
    // With JellyMesh's defaults, a resting point 1 unit away gains 0.1 / 0.7 * 0.7 = 0.1 velocity.
    Velocity = (Velocity + Force / mass) * damping;
    Position += Velocity;
    if (glm::length(Velocity + Force + Force / mass) < 0.001f) Position = target;
}

}  // namespace ph
