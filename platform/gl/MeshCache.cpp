/*
 * Keeps a GPU copy of each mesh asked for, keyed by the mesh's address. Get compares a checksum of
 * the mesh data with that of the last check, and validates and uploads again when they differ.
 * Entries hold weak pointers, so the cache never keeps a mesh alive; Sweep frees the copies whose
 * mesh has gone. All calls that make or free buffers need the GL context current.
 */
#include "platform/gl/MeshCache.h"

#include <vector>

#include "platform/core/Hash.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/gl/VertexFormats.h"

namespace ph {

// Covers the lists that Upload reads, so a change to something else, such as the name, causes no
// upload.
uint64_t MeshCache::Checksum(const Mesh& m) {
    return Hasher()
        .List(m.vertices)
        .List(m.normals)
        .List(m.uv)
        .List(m.colors)
        .List(m.triangles)
        .Value();
}

void MeshCache::Upload(const Mesh& source, GpuMesh& gpu) {
    // Meshes written without normals are lit with smooth ones made here.
    std::shared_ptr<Mesh> withNormals;
    const Mesh* m = &source;
    if (m->normals.size() != m->vertices.size()) {
        // The normals go into a copy: writing them into the scene's mesh would alter its checksum
        // and cause another upload next frame.
        withNormals = source.Copy();
        withNormals->RecalculateNormals();
        m = withNormals.get();
    }
    std::vector<MeshVertex> vertices(m->vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& v = vertices[i];
        const Vector3& p = m->vertices[i];
        const Vector3& n = m->normals[i];
        v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
        v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
        // Short or absent lists are filled in per vertex: uv with zero, colour with white, which
        // leaves the material's colour as it is.
        Vector2 uv = i < m->uv.size() ? m->uv[i] : Vector2(0);
        v.uv[0] = uv.x, v.uv[1] = uv.y;
        Color c = i < m->colors.size() ? m->colors[i] : Color{1, 1, 1, 1};
        v.color[0] = math::ChannelByte(c.r), v.color[1] = math::ChannelByte(c.g),
        v.color[2] = math::ChannelByte(c.b), v.color[3] = math::ChannelByte(c.a);
    }
    std::vector<GLuint> indices(m->triangles.begin(), m->triangles.end());
    std::vector<GLushort> shortIndices;
    // With 65535 vertices the highest index is 65534, which fits 16 bits and avoids 65535, the
    // value WebGL 2 takes as a primitive restart.
    if (vertices.size() <= 65535) shortIndices.assign(m->triangles.begin(), m->triangles.end());

    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    // The vertex array is bound first because it records the index buffer and the attribute
    // pointers set below.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    if (!shortIndices.empty()) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shortIndices.size() * sizeof(GLushort)),
                     shortIndices.data(), GL_STATIC_DRAW);
        gpu.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        gpu.indexType = GL_UNSIGNED_INT;
    }
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kSlotNormal);
    glVertexAttribPointer(kSlotNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kSlotUv);
    glVertexAttribPointer(kSlotUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kSlotColor);
    glVertexAttribPointer(kSlotColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Unbound so that a later index buffer binding cannot replace the one recorded in this mesh's
    // array.
    glBindVertexArray(0);
    gpu.indexCount = GLsizei(indices.size());
}

void MeshCache::Free(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    // Zeroed names make a second Free harmless and tell the next Upload to generate new ones.
    gpu = {};
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh, long frame) {
    if (!mesh) return nullptr;
    Entry& e = entries_[mesh.get()];
    // A freed mesh's address can come back for a new one: the weak pointer tells them apart.
    if (e.source.lock() != mesh) {
        // The old GPU buffers stay in the entry and are refilled by the new mesh's upload.
        e.source = mesh;
        e.checkedFrame = -1;
        e.checksum = 0;
        e.broken = false;
    }
    // The checksum walks all the data, so it is taken on the first request of a frame. Vertices
    // written after that request show in a later frame.
    if (e.checkedFrame != frame) {
        e.checkedFrame = frame;
        uint64_t sum = Checksum(*mesh);
        // The second test uploads a sound mesh that has no copy yet even if its checksum happens
        // to equal the stored 0. A broken mesh with unchanged data is not validated again.
        if (sum != e.checksum || (!e.gpu.vao && !e.broken)) {
            e.checksum = sum;
            std::string fault = mesh->Validate();
            if (!fault.empty() || mesh->triangles.empty()) {
                // An empty mesh is simply nothing to draw; a malformed one is worth a line.
                if (!e.broken && !fault.empty())
                    Log::Error("Mesh '" + mesh->name + "' is not drawn: " + fault);
                e.broken = true;
                // Dropping the copy keeps the mesh's former shape from being drawn in place of the
                // broken one.
                Free(e.gpu);
            } else {
                e.broken = false;
                Upload(*mesh, e.gpu);
                e.gpu.version = sum;
            }
        }
    }
    return e.broken || !e.gpu.vao ? nullptr : &e.gpu;
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gpu);
            // Erasing returns the next entry, so the iterator moves on in just one of the two
            // branches.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Clear() {
    for (auto& [key, e] : entries_)
        Free(e.gpu);
    entries_.clear();
}

}  // namespace ph
