#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace ph {

// The lights lit surfaces are shaded with this frame: the key light (the first directional one),
// its ambient, and a few point lights.
struct SceneLighting {
    static constexpr int kMaxPointLights = 4;

    bool hasKeyLight = false;
    Vector3 keyDirection{0, -1, 0};  // the way the key light travels, world space
    Vector3 keyColor{0, 0, 0};       // colour times intensity
    // Without any light, lit surfaces show their own colour flat, as unlit ones do.
    Vector3 ambient{1, 1, 1};

    struct Point {
        Vector3 position;
        float range;
        Vector3 color;  // colour times intensity
    };
    std::vector<Point> points;

    // Reads the lights of the active scene.
    static SceneLighting Collect();
};

}  // namespace ph
