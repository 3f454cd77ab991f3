/*
 * Joins meshes into one and splits a mesh into separately shaded faces. AppendMesh first brings
 * the optional lists of both meshes to a common set, then adds the moved vertices and finally the
 * shifted triangles. FlatShaded gives up shared vertices so that each corner can hold its face's
 * normal. Both refit the bounds at the end.
 */
#include "platform/visual/MeshCompose.h"

namespace ph {

void AppendMesh(Mesh& into, const Mesh& part, const Matrix4& placement, const Color& tint) {
    const size_t before = into.vertices.size();
    const size_t added = part.vertices.size();
    // With four uncoloured vertices in `into` and a red tint, four whites are filled in first, so
    // the part's colours start at entry 4, beside its vertices.
    const bool colors = !into.colors.empty() || !part.colors.empty() || tint != Color{1, 1, 1, 1};
    const bool normals = !into.normals.empty() || !part.normals.empty();
    const bool uv = !into.uv.empty() || !part.uv.empty();
    // A list the mesh so far did not keep is filled in for its vertices first.
    if (colors && into.colors.empty()) into.colors.assign(before, Color{1, 1, 1, 1});
    if (normals && into.normals.empty()) into.normals.assign(before, Vector3(0, 1, 0));
    if (uv && into.uv.empty()) into.uv.assign(before, Vector2(0));

    const glm::mat3 turn(placement);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: with
    // scale (2, 1, 1) the normal (1, 1, 0) turns into (0.5, 1, 0) before it is normalised.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
    // The part's lists must be empty or hold one entry per vertex, since they are read with the
    // vertex index.
    for (size_t i = 0; i < added; ++i) {
        into.vertices.push_back(Vector3(placement * Vector4(part.vertices[i], 1)));
        if (normals)
            into.normals.push_back(part.normals.empty()
                                       ? Vector3(0, 1, 0)
                                       : math::Normalized(normalTurn * part.normals[i]));
        if (uv) into.uv.push_back(part.uv.empty() ? Vector2(0) : part.uv[i]);
        if (colors)
            into.colors.push_back((part.colors.empty() ? Color{1, 1, 1, 1} : part.colors[i]) *
                                  tint);
    }
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding, which the swap of b and c
    // restores; (-1, -1, 1) has determinant 1 and needs no swap.
    const bool mirrored = glm::determinant(turn) < 0;
    for (size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
        int a = part.triangles[t], b = part.triangles[t + 1], c = part.triangles[t + 2];
        if (mirrored) std::swap(b, c);
        for (int k : {a, b, c})
            into.triangles.push_back(int(before) + k);
    }
    into.RecalculateBounds();
}

std::shared_ptr<Mesh> FlatShaded(const Mesh& mesh) {
    auto out = std::make_shared<Mesh>();
    out->name = mesh.name;
    const size_t n = mesh.vertices.size();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        size_t k[3] = {size_t(mesh.triangles[t]), size_t(mesh.triangles[t + 1]),
                       size_t(mesh.triangles[t + 2])};
        if (k[0] >= n || k[1] >= n || k[2] >= n) continue;
        const Vector3& a = mesh.vertices[k[0]];
        Vector3 face =
            math::Normalized(glm::cross(mesh.vertices[k[1]] - a, mesh.vertices[k[2]] - a));
        // Nothing is shared, so a box of 8 vertices and 12 triangles comes out with 36 vertices.
        for (size_t v : k) {
            out->triangles.push_back(int(out->vertices.size()));
            out->vertices.push_back(mesh.vertices[v]);
            out->normals.push_back(face);
            if (!mesh.uv.empty()) out->uv.push_back(mesh.uv[v]);
            if (!mesh.colors.empty()) out->colors.push_back(mesh.colors[v]);
        }
    }
    out->RecalculateBounds();
    return out;
}

}  // namespace ph
