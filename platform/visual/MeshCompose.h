#pragma once
// Building one mesh out of several: figures made of a few primitives draw as one mesh (one
// instanced draw, one material), and faceted things (gems, rocks) get a face normal per triangle.
#include <memory>

#include "platform/visual/Mesh.h"

namespace ph {

// Adds `part` to `into`, moved by `placement` (normals follow it; a mirroring placement keeps the
// triangles facing out) and its vertex colours (white when it has none) times `tint`. Colours,
// normals and texture coordinates are kept for every vertex as soon as either mesh has them.
void AppendMesh(Mesh& into, const Mesh& part, const Matrix4& placement,
                const Color& tint = {1, 1, 1, 1});

// A copy with three vertices of its own per triangle, each with the triangle's face normal, so
// every face is shaded flat.
std::shared_ptr<Mesh> FlatShaded(const Mesh& mesh);

}  // namespace ph
