#pragma once
// Meshes defined in content files: a named primitive with its parameters, or explicit vertex
// and triangle lists.
//
//   "Tile":  { "primitive": "roundedBox", "size": [1, 0.2, 1], "radius": 0.08, "segments": 3 }
//   "Wedge": { "vertices": [[0,0,0], [1,0,0], [0,1,0]], "triangles": [0, 2, 1] }
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/render/Mesh.h"

namespace ph {

// The loader of the "mesh" asset kind. Errors name the JSON path; the mesh is null on errors.
std::shared_ptr<Asset> LoadMeshAsset(const std::string& name, const Json& definition,
                                     LoadContext& ctx);

}  // namespace ph
