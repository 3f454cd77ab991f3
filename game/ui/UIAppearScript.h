#pragma once
#include "platform/core/Core.h"

namespace ph {

// Makes a UI element pop in with a squash and stretch each time it is shown, in unscaled time.
// A mirrored element (negative x scale) stays mirrored.
class UIAppearScript : public Component {
    PH_COMPONENT(UIAppearScript)
  public:
    // The x of the element's local scale when it was shown; its sign keeps a mirror.
    float orignalDirection = 1;

    template <class V>
    void fields(V& v) {
        v("orignalDirection", orignalDirection);
    }
    template <class M>
    static void methods(M& m) {
        m("Appear", &UIAppearScript::Appear);
    }

    void OnEnable() override;

    // Starts the pop-in.
    void Appear();
    // The pop-in: three legs at speed x 3 a second, ending exactly on (d, 1, 1).
    Routine AppearEffect(float speed, Ref<GameObject> _resource);
};

}  // namespace ph
