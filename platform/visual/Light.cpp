/*
 * Every Light enters the list of its type on construction and leaves it on destruction, and the
 * static queries read that list instead of searching the scene.
 */
#include "platform/visual/Light.h"

#include "platform/core/TypeList.h"

namespace ph {

PH_DEFINE_COMPONENT(Light)

Light::Light() {
    TypeList<Light>::Of().Add(this);
}

Light::~Light() {
    TypeList<Light>::Of().Remove(this);
}

std::vector<Light*> Light::activeLights() {
    return TypeList<Light>::Of().Active();
}

Light* Light::keyLight() {
    for (Light* l : activeLights())
        if (l->isEnabled() && l->lightType == LightType::Directional) return l;
    return nullptr;
}

}  // namespace ph
