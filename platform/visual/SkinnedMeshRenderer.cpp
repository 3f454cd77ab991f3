/*
 * Finds materials through each part's slot number and merges the parts' mesh boxes in world space.
 */
#include "platform/visual/SkinnedMeshRenderer.h"

#include "platform/core/Transform.h"

namespace ph {

PH_DEFINE_COMPONENT(SkinnedMeshRenderer)

std::shared_ptr<Material> SkinnedMeshRenderer::PartMaterial(size_t index) const {
    if (index >= bodyParts.size()) return nullptr;
    int slot = bodyParts[index].material;
    if (slot < 0 || static_cast<size_t>(slot) >= sharedMaterials.size()) return nullptr;
    return sharedMaterials[static_cast<size_t>(slot)];
}

Bounds SkinnedMeshRenderer::bounds() const {
    bool any = false;
    Bounds out(transform().position(), Vector3(0));
    for (const BodyPart& p : bodyParts) {
        MeshFilter* f = p.part.get();
        if (!f || !f->mesh) continue;
        // The first box replaces the starting point instead of growing it; otherwise an object at
        // the origin with its parts near x = 10 would get a box reaching back to 0.
        Bounds b = f->mesh->bounds.Transformed(f->transform().localToWorldMatrix());
        if (any)
            out.Encapsulate(b);
        else
            out = b;
        any = true;
    }
    return out;
}

}  // namespace ph
