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

// What each drawn copy of a mesh carries: its placement, its look, and its outline (see RimCode)
// for the rim buffer. Normals turn with the placement's rotation and scale (exact for the even
// scales the game uses), which keeps the copy small: a software rasteriser fetches every slot of
// every vertex of every copy.
struct MeshInstance {
    float model[16];
    float color[4];
    float emission[3];
    float lit;     // 1: shaded by the lights, 0: flat colour
    float rim[4];  // outline colour, and the outline's layer and width packed by RimCode
};

// A vertex of geometry built each frame (UI, text, ribbons, particles, shadow blobs).
struct BatchVertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
};

// Attribute slots shared by every shader (layout(location = N) in the GLSL).
enum VertexSlot {
    kSlotPosition = 0,
    kSlotNormal = 1,
    kSlotUv = 2,
    kSlotColor = 3,
    kSlotModel = 5,  // four slots, one per matrix column
    kSlotTint = 9,
    kSlotEmission = 10,
    kSlotRim = 11,
};

}  // namespace ph
