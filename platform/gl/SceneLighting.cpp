#include "platform/gl/SceneLighting.h"

#include "platform/visual/Light.h"

namespace ph {
namespace {

Vector3 Rgb(const Color& c, float k) {
    return Vector3(c.r, c.g, c.b) * k;
}

}  // namespace

SceneLighting SceneLighting::Collect() {
    SceneLighting out;
    if (Light* key = Light::keyLight()) {
        out.hasKeyLight = true;
        out.keyDirection = math::Normalized(key->transform().forward());
        out.keyColor = Rgb(key->color, key->intensity);
        out.ambient = Rgb(key->ambientColor, 1);
    }
    for (Light* light : Light::activeLights()) {
        if (!light->isActiveAndEnabled() || light->lightType != LightType::Point) continue;
        if (int(out.points.size()) == kMaxPointLights) break;
        out.points.push_back(
            {light->transform().position(), light->range, Rgb(light->color, light->intensity)});
    }
    // Point lights carry no ambient of their own; a scene lit by them alone keeps a dim base.
    if (!out.hasKeyLight && !out.points.empty()) out.ambient = Vector3(0.35f);
    return out;
}

}  // namespace ph
