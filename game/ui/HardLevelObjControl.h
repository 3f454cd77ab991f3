#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

// The hard-level banner: each time it is shown it picks one of its emoji at random, pops in,
// holds for two seconds, shrinks away and hides itself again, all in game time.
class HardLevelObjControl : public Component {
    PH_COMPONENT(HardLevelObjControl)
  public:
    // The emoji pictures under the banner; one of them shows per run.
    std::vector<Ref<GameObject>> Emojis;

    template <class V>
    void fields(V& v) {
        v("Emojis", Emojis);
    }
    template <class M>
    static void methods(M& m) {
        m("SetEffect", &HardLevelObjControl::SetEffect);
        m("Appear", &HardLevelObjControl::Appear);
    }

    void OnEnable() override;

    // Shows one emoji at random, hides the others, then Appear().
    void SetEffect();
    // Starts the pop-in, hold and shrink of the banner itself.
    void Appear();
    // Animates _resource's local scale (legs at `speed`), then hides the banner.
    Routine AppearEffect(float speed, Ref<GameObject> _resource);

  private:
    // One leg: the local scale goes from where it is to `to` in game time.
    Routine ScaleLeg(float speed, Ref<GameObject> target, Vector3 to);
};

}  // namespace ph
