#pragma once
#include "platform/core/Core.h"

namespace ph {

class Animator;

// The cutting tool of button boards; the board moves it along a group.
class Scissors : public Component {
    PH_COMPONENT(Scissors)
  public:
    Ref<Animator> animator;  // receives the cutting animation's triggers

    template <class V>
    void fields(V& v) {
        v("animator", animator);
    }
    template <class M>
    static void methods(M& m) {
        m("CutAction", &Scissors::CutAction);
    }

    // Plays the cut: resets, then sets the "Cut" trigger.
    void CutAction();
};

}  // namespace ph
