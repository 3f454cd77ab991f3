#pragma once
// Meshes defined in content files: a named primitive with its parameters, explicit vertex and
// triangle lists, or parts (each a definition of its own, placed and coloured) merged into one
// mesh; any of them may ask to be shaded flat.
//
//   "Tile":  { "primitive": "roundedBox", "size": [1, 0.2, 1], "radius": 0.08, "segments": 3 }
//   "Wedge": { "vertices": [[0,0,0], [1,0,0], [0,1,0]], "triangles": [0, 2, 1] }
//   "Top":   { "parts": [{ "primitive": "cone", "rotation": [180, 0, 0] },
//                        { "primitive": "sphere", "radius": 0.1, "position": [0, 0.5, 0],
//                          "color": "#808080" }] }
//   "Gem":   { "primitive": "sphere", "segments": 8, "rings": 4, "flat": true }
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/visual/Mesh.h"

namespace ph {

// Segments, rings and sides of a primitive are at most this many.
inline constexpr int kMaxMeshSegments = 256;
// A mesh made of parts has at most this many vertices in all.
inline constexpr size_t kMaxMeshVertices = 1'000'000;

// The loader of the "mesh" asset kind. Errors name the JSON path; the mesh is null on errors.
std::shared_ptr<Asset> LoadMeshAsset(const std::string& name, const Json& definition,
                                     LoadContext& ctx);

}  // namespace ph
