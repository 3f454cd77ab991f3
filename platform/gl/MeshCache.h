#pragma once
#include <memory>
#include <unordered_map>

#include "platform/gl/Gl.h"
#include "platform/visual/Mesh.h"

namespace ph {

// A mesh as the GPU holds it: one vertex array with interleaved MeshVertex data and indices.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;  // 32-bit only for meshes past 65535 vertices
    uint64_t version = 0;                  // the checksum of the data last uploaded
};

// The uploaded copies of the meshes the scene draws. A mesh is uploaded the first time it is drawn
// and again whenever its data changed (code writes vertices through MeshFilter::GetMesh), which is
// found by a checksum taken once per frame. Entries of meshes that no longer exist are dropped.
class MeshCache {
  public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    ~MeshCache() { Clear(); }

    // The GPU copy of `mesh` for frame `frame`; null for a missing, empty or malformed mesh (the
    // fault is logged once).
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, long frame);
    // Frees the copies of meshes that were destroyed.
    void Sweep();
    // Frees every copy (before the context goes).
    void Clear();

  private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        GpuMesh gpu;
        uint64_t checksum = 0;
        long checkedFrame = -1;
        bool broken = false;
    };
    static uint64_t Checksum(const Mesh& mesh);
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace ph
