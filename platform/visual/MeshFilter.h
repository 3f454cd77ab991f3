#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/Mesh.h"

namespace ph {

// Holds the mesh its object draws. `mesh` is usually a shared asset; GetMesh() swaps it for an
// own copy the first time, so vertex writes change this object only.
class MeshFilter : public Component {
    PH_COMPONENT(MeshFilter)
  public:
    std::shared_ptr<Mesh> mesh;

    template <class V>
    void fields(V& v) {
        v("mesh", mesh);
    }

    // The mesh as it is, shared or not.
    std::shared_ptr<Mesh> sharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh = std::move(m); }
    // This object's own mesh, copied from the shared one on first access (null without a mesh).
    std::shared_ptr<Mesh> GetMesh();
    // Hands this object a mesh to draw and to write to; GetMesh() returns it without copying.
    void SetMesh(std::shared_ptr<Mesh> m);

  private:
    // Kept out of the field list: a copy of the object shares this mesh until it asks for its own.
    std::shared_ptr<Mesh> own_;
};

}  // namespace ph
