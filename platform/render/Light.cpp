/*
 * Finds the key light by a fresh search on each call, passing over point lights.
 */
#include "platform/render/Light.h"

#include "platform/core/Find.h"

namespace ph {

PH_DEFINE_COMPONENT(Light)

Light* Light::keyLight() {
    for (Light* l : FindObjectsOfType<Light>())
        if (l->isEnabled() && l->lightType == LightType::Directional) return l;
    return nullptr;
}

}  // namespace ph
