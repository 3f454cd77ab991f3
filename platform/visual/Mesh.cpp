/*
 * Keeps a mesh's derived data, the normals and the bounds, in step with its vertices and triangles
 * when asked to. SetVertices refits only the bounds: normals, uv and colors stay as they were, so
 * after a change of vertex count the filled ones must be replaced before Validate accepts the
 * mesh.
 */
#include "platform/visual/Mesh.h"

#include <string>

namespace ph {

void Mesh::SetVertices(std::vector<Vector3> positions) {
    vertices = std::move(positions);
    RecalculateBounds();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    size_t n = vertices.size();
    // The bound skips an incomplete triangle at the end: seven indices give two triangles.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        size_t a = static_cast<size_t>(triangles[t]), b = static_cast<size_t>(triangles[t + 1]),
               c = static_cast<size_t>(triangles[t + 2]);
        // A negative index turns into a huge value in the cast to size_t, so this one comparison
        // refuses both ends.
        if (a >= n || b >= n || c >= n) continue;
        // The unnormalised cross product weighs each face by its area.
        Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& v : normals)
        v = math::Normalized(v);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting at the first vertex, not at zero, keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    return std::make_shared<Mesh>(*this);
}

// Reports the first problem only, with the per-vertex lists checked before the indices.
std::string Mesh::Validate() const {
    size_t n = vertices.size();
    if (!normals.empty() && normals.size() != n) return "normals must be empty or one per vertex";
    if (!uv.empty() && uv.size() != n) return "uv must be empty or one per vertex";
    if (!colors.empty() && colors.size() != n) return "colors must be empty or one per vertex";
    if (triangles.size() % 3 != 0) return "triangles must hold three indices per triangle";
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= n)
            return "triangle index " + std::to_string(triangles[i]) + " at [" + std::to_string(i) +
                   "] is not a vertex (the mesh has " + std::to_string(n) + ")";
    }
    return {};
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds = Bounds();
}

}  // namespace ph
