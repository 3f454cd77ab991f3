#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace ph {

// The engine's random generator. Integer ranges exclude their upper bound, float ranges include
// both ends. The runner seeds it for repeatable runs; game code never does.
class Random {
  public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1], both ends included
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();  // uniformly distributed
    static uint32_t NextUInt();
};

}  // namespace ph
