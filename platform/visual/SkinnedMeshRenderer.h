#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/Renderer.h"

namespace ph {

// One piece of a jointed body: a (usually child) object's mesh and the material slot it wears.
struct BodyPart {
    Ref<MeshFilter> part;
    int material = 0;

    template <class V>
    void fields(V& v) {
        v("part", part);
        v("material", material);
    }
};

// Draws a body made of separate pieces that the Animator moves, all dressed from this renderer's
// material list: changing material 0 here recolours every part that wears slot 0. The parts carry
// a MeshFilter and no renderer of their own.
class SkinnedMeshRenderer : public Renderer {
    PH_COMPONENT(SkinnedMeshRenderer)
  public:
    std::vector<BodyPart> bodyParts;

    template <class V>
    void fields(V& v) {
        Renderer::fields(v);
        v("bodyParts", bodyParts);
    }

    // The material that part `index` is drawn with right now (null when its slot is empty).
    std::shared_ptr<Material> PartMaterial(size_t index) const;
    // Box around every part that has a mesh; a point at the object's position without one.
    Bounds bounds() const override;
};

}  // namespace ph
