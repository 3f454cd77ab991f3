#pragma once
#include <cstdint>
#include <vector>

#include "platform/gl/MeshCache.h"
#include "platform/gl/MeshProgram.h"
#include "platform/gl/VertexFormats.h"

namespace ph {

// Every copy of one mesh with the same texture, look and winding: one instanced draw of the
// opaque pass.
struct OpaqueGroup {
    const GpuMesh* mesh;
    GLuint texture;
    MeshLook look;
    bool mirrored;
    uint64_t key;  // mesh, texture, look and winding in one number
    std::vector<MeshInstance> instances;
    float depth = 0;     // summed eye-space z of the instances (more negative is farther)
    bool still = false;  // stood still since the last frame and kept in the still layer
};

}  // namespace ph
