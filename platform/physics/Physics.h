#pragma once
#include <limits>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace ph {

// Scene queries and world settings. Queries first bring every collider up to date with its
// Transform, so they see what moved or was created this frame.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr LayerMask AllLayers{-1};
    // Rays longer than this are cut short, to keep hit distances precise.
    static constexpr float kMaxRayLength = 10000;

    // The first collider (solid or trigger) along the ray within maxDistance whose layer is in
    // `mask`. Fills `hit` when given. A zero direction or a distance <= 0 hits nothing.
    static bool Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                        RaycastHit* hit = nullptr);
    // Every collider along the ray whose layer is in `mask`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = AllLayers);

    // Acceleration of every body that uses gravity; (0, -9.81, 0) until set.
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    // Brings the simulation up to date with every Transform now (queries and steps do this too).
    static void SyncTransforms();
};

}  // namespace ph
