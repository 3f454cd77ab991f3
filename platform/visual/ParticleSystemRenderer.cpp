/*
 * Joins one box per live particle of the sibling ParticleSystem into a world box; local positions
 * go through the object's matrix, but a particle's size is used unscaled.
 */
#include "platform/visual/ParticleSystemRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/visual/ParticleSystem.h"

namespace ph {

PH_DEFINE_COMPONENT(ParticleSystemRenderer)

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    Bounds out(transform().position(), Vector3(0));
    if (!system || system->particles().empty()) return out;
    bool local = system->simulationSpace == ParticleSpace::Local;
    Matrix4 m = transform().localToWorldMatrix();
    bool first = true;
    for (const Particle& p : system->particles()) {
        Vector3 at = local ? Vector3(m * Vector4(p.position, 1)) : p.position;
        Bounds b(at, Vector3(p.size));
        // Replaces the point at the object, which would otherwise stretch the box towards an
        // emitter the particles have left.
        if (first)
            out = b;
        else
            out.Encapsulate(b);
        first = false;
    }
    return out;
}

}  // namespace ph
