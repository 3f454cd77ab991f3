#pragma once
#include "platform/visual/Renderer.h"

namespace ph {

// Draws the mesh of the MeshFilter on the same object with its materials: material i colours
// the triangles of sub-mesh i; meshes here have one, so slot 0 is the one that shows.
class MeshRenderer : public Renderer {
    PH_COMPONENT(MeshRenderer)
  public:
    template <class V>
    void fields(V& v) {
        Renderer::fields(v);
    }

    // The mesh bounds moved into the world; a point at the object's position without a mesh.
    Bounds bounds() const override;
};

}  // namespace ph
