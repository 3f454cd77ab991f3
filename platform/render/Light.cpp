/*
 * Each Light enters one shared list on construction and leaves it on destruction; keyLight takes
 * the first enabled directional light among the active ones, or null.
 */
#include "platform/render/Light.h"

#include "platform/core/TypeList.h"

namespace ph {

PH_DEFINE_COMPONENT(Light)

namespace {
TypeList<Light>& All() {
    static TypeList<Light> list;
    return list;
}
}  // namespace

Light::Light() {
    All().Add(this);
}

Light::~Light() {
    All().Remove(this);
}

std::vector<Light*> Light::activeLights() {
    return All().Active();
}

Light* Light::keyLight() {
    for (Light* l : activeLights())
        if (l->isEnabled() && l->lightType == LightType::Directional) return l;
    return nullptr;
}

}  // namespace ph
