/*
 * Turns the box of the mesh held by the sibling MeshFilter into world space, reading `mesh`
 * directly so that no own copy is made.
 */
#include "platform/visual/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/visual/MeshFilter.h"

namespace ph {

PH_DEFINE_COMPONENT(MeshRenderer)

Bounds MeshRenderer::bounds() const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return Bounds(transform().position(), Vector3(0));
    return filter->mesh->bounds.Transformed(transform().localToWorldMatrix());
}

}  // namespace ph
