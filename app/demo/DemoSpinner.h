#pragma once
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// Turns its object about the up axis. With randomStart it starts at a random angle and speed
// drawn from the engine's generator, so seeded runs can be compared.
class DemoSpinner : public Component {
    PH_COMPONENT(DemoSpinner)
  public:
    float degreesPerSecond = 90;
    bool randomStart = false;
    float angle = 0;  // degrees turned so far, plus the start angle

    template <class V>
    void fields(V& v) {
        v("degreesPerSecond", degreesPerSecond);
        v("randomStart", randomStart);
        v("angle", angle);
    }
    template <class M>
    static void methods(M& m) {
        m("Reverse", &DemoSpinner::Reverse);
    }

    void Awake() override;
    void Update() override;
    void Reverse() { degreesPerSecond = -degreesPerSecond; }
};

}  // namespace ph
