#pragma once
#include <memory>

#include "platform/visual/Mesh.h"
#include "platform/visual/Renderer.h"

namespace ph {

// Billboard: each particle is a camera-facing square of its size. Mesh: each particle draws
// `mesh` scaled by its size.
PH_ENUM(ParticleRenderMode, Billboard, Mesh)

// Draws the particles of the ParticleSystem on the same object with material 0, tinted by each
// particle's colour.
class ParticleSystemRenderer : public Renderer {
    PH_COMPONENT(ParticleSystemRenderer)
  public:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    std::shared_ptr<Mesh> mesh;

    template <class V>
    void fields(V& v) {
        Renderer::fields(v);
        v("renderMode", renderMode);
        v("mesh", mesh);
    }

    // Box around the live particles (each grown by its size); a point at the object without any.
    Bounds bounds() const override;
};

}  // namespace ph
