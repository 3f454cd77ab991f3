#pragma once
#include <memory>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Bounds.h"
#include "platform/core/Math.h"

namespace ph {

// Triangle geometry: positions with optional normals, texture coordinates and colours (each list
// is empty or holds one entry per vertex), and three vertex indices per triangle.
//
// Winding: a triangle (a, b, c) faces the side that cross(b - a, c - a) points to, which is the
// side from which it is seen clockwise on screen.
class Mesh : public Asset {
  public:
    static constexpr const char* kAssetKind = "mesh";

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    // Local-space box around the vertices; kept up to date by SetVertices and RecalculateBounds.
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // Replaces the positions and refits the bounds (the way vertex writes are meant to go).
    void SetVertices(std::vector<Vector3> positions);
    // Smooth normals: each vertex gets the area-weighted mean of the faces that use it.
    void RecalculateNormals();
    void RecalculateBounds();
    // A new mesh with the same data and name; writes to one never show in the other.
    std::shared_ptr<Mesh> Copy() const;
    // Empty when the lists agree with each other, otherwise what is wrong with them.
    std::string Validate() const;
    void Clear();
};

}  // namespace ph
