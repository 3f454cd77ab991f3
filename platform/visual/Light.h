#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// Directional lights shine along the object's forward from infinitely far; point lights shine
// from the object's position out to `range`.
PH_ENUM(LightType, Directional, Point)

// A light the backend shades lit materials with; the scene's key light is a directional one.
class Light : public Component {
    PH_COMPONENT(Light)
  public:
    LightType lightType = LightType::Directional;  // not `type`: that names the component type
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    float range = 10;  // point lights only
    bool shadows = false;
    Color ambientColor{0.4f, 0.4f, 0.45f, 1};  // added to every lit surface while this light is on

    template <class V>
    void fields(V& v) {
        v("lightType", lightType);
        v("color", color);
        v("intensity", intensity);
        v("range", range);
        v("shadows", shadows);
        v("ambientColor", ambientColor);
    }

    Light();
    ~Light() override;

    // Lights on active objects, enabled or not, in creation order.
    static std::vector<Light*> activeLights();
    // The first enabled directional light on an active object, or null.
    static Light* keyLight();
};

}  // namespace ph
