#pragma once
#include <cstdint>

namespace ph {

// A vertex of an uploaded mesh: position, normal, texture coordinate and colour.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

// A vertex of geometry built each frame (UI, text, ribbons, particles, shadow blobs).
struct BatchVertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
};

// Attribute slots shared by every shader (layout(location = N) in the GLSL).
enum VertexSlot { kSlotPosition = 0, kSlotNormal = 1, kSlotUv = 2, kSlotColor = 3 };

}  // namespace ph
