#pragma once
#include "platform/core/Core.h"

namespace ph {

// Pops an object into view with a three-stage squash and stretch of its local scale.
class AppearScript : public Component {
    PH_COMPONENT(AppearScript)
  public:
    // The local x scale when last enabled; the pop ends on it (negative: mirrored).
    float orignalDirection = 1;

    template <class V>
    void fields(V& v) {
        v("orignalDirection", orignalDirection);
    }
    template <class M>
    static void methods(M& m) {
        m("Appear", &AppearScript::Appear);
    }

    void OnEnable() override;
    void Appear();
    Routine AppearEffect(float speed, Ref<GameObject> _resource);
};

}  // namespace ph
