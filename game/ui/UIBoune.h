#pragma once
#include "platform/core/Core.h"

namespace ph {

// Makes a UI element pop in with a squash and stretch each time it is shown, and then draw the
// eye: a double squash every 3 seconds, an endless pulse (`keepBounding`, with its glow), or a
// slow breathe (`stableBiggerSmaller`). Legs run in unscaled time, the rests in game time.
class UIBoune : public Component {
    PH_COMPONENT(UIBoune)
  public:
    // The element's resting scale; taken from its local scale at creation.
    Vector3 startScale{1, 1, 1};
    // Pulse without pause instead of popping in.
    bool keepBounding = false;
    // A glow shown while the element pulses without pause (optional).
    Ref<GameObject> lightRay;
    // Breathe slowly between the resting scale and 1.1 instead of popping in; wins over
    // `keepBounding`.
    bool stableBiggerSmaller = false;

    template <class V>
    void fields(V& v) {
        v("startScale", startScale);
        v("keepBounding", keepBounding);
        v("lightRay", lightRay);
        v("stableBiggerSmaller", stableBiggerSmaller);
    }
    template <class M>
    static void methods(M& m) {
        m("Appear", &UIBoune::Appear);
        m("Stop", &UIBoune::Stop);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the pop-in.
    void Appear();
    // Ends the effect as hiding the element does, then switches this component off.
    void Stop();

    // Pop-in (legs at speed x 3 a second), 3 s of game time, then the double squash.
    Routine AppearEffect(float speed, Ref<GameObject> _resource);
    // Forever: a double squash at `speed` legs a second, then 3 s of game time.
    Routine BouneEffect(float speed, Ref<GameObject> _resource);
    // Forever: the double squash without rest.
    Routine KeepBouneEffect(float speed, Ref<GameObject> _resource);
    // Forever: up to 1.1 and back at `speed` legs a second.
    Routine StableBiggerSmallerEffect(float speed, Ref<GameObject> _resource);

  private:
    // Stops every effect, hides the glow and puts the scale back to (1, 1, 1).
    void Restore();
    // One double squash: startScale to the stretch and back, twice.
    Routine DoubleSquash(float speed, Ref<GameObject> _resource);
};

}  // namespace ph
