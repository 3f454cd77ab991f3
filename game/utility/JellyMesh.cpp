/*
 * Bends a copy of the object's mesh so that it lags behind the object's motion. Start makes the
 * copy and one world-space point per vertex; FixedUpdate steps each point towards its vertex's
 * current place and blends the result into the copy. The original mesh is only read, so each step
 * begins undeformed.
 */
#include "game/utility/JellyMesh.h"

#include <algorithm>

#include "platform/visual/Mesh.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"

namespace ph {

PH_DEFINE_COMPONENT(JellyMesh)

namespace {
Vector3 Apply(const Matrix4& m, const Vector3& p) {
    return Vector3(m * Vector4(p, 1));
}
}  // namespace

void JellyMesh::Start() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    _originalMesh = filter->sharedMesh();
    _meshClone = _originalMesh->Copy();
    filter->SetMesh(_meshClone);
    _renderer = GetComponent<MeshRenderer>();
    // Points are kept in world space, so moving the object leaves them behind to catch up.
    Matrix4 toWorld = transform().localToWorldMatrix();
    _jellyVertices.clear();
    _jellyVertices.reserve(_meshClone->vertices.size());
    for (size_t i = 0; i < _meshClone->vertices.size(); ++i)
        _jellyVertices.emplace_back(static_cast<int>(i), Apply(toWorld, _meshClone->vertices[i]));
}

void JellyMesh::FixedUpdate() {
    if (!_originalMesh || !_meshClone) return;
    _vertexArray = _originalMesh->vertices;
    Matrix4 toWorld = transform().localToWorldMatrix();
    Matrix4 toLocal = transform().worldToLocalMatrix();
    // Without a renderer the box has no height, so every weight is 0 and the mesh keeps its rest
    // shape.
    Bounds box = _renderer ? _renderer->bounds() : Bounds(transform().position(), Vector3(0));
    float top = box.max().y, height = box.size().y;
    for (JellyVertex& jv : _jellyVertices) {
        if (jv.ID < 0 || static_cast<size_t>(jv.ID) >= _vertexArray.size()) continue;
        Vector3& vertex = _vertexArray[static_cast<size_t>(jv.ID)];
        // With top 3, height 2 and Intensity 0.7, a target at y 2 gets weight (1 - 1/2) * 0.7 =
        // 0.35.
        Vector3 target = Apply(toWorld, vertex);
        // A flat object has no top and bottom: its points follow at once rather than divide by 0.
        float w = height > 0 ? (1 - (top - target.y) / height) * Intensity : 0;
        jv.Shake(target, Mass, Stiffness, Damping);
        Vector3 p = Apply(toLocal, jv.Position);
        vertex = math::Lerp(vertex, p, std::clamp(w, 0.0f, 1.0f));
    }
    _meshClone->SetVertices(_vertexArray);
}

}  // namespace ph
