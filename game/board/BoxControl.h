#pragma once
#include "platform/core/Core.h"

namespace ph {

// A wooden crate standing by the board: a prop that breaks into thrown planks when a scene event
// calls Broken() (the crate template breaks when the player taps it). Nothing on the board
// breaks it and nothing brings it back; a replayed session comes with a fresh crate.
class BoxControl : public Component {
    PH_COMPONENT(BoxControl)
  public:
    bool isBroken = false;       // the box has been broken (its object is then being destroyed)
    Ref<GameObject> oringalObj;  // the intact crate's model
    Ref<GameObject> brokenObj;   // a hidden child whose children are the pieces, each with a body

    template <class V>
    void fields(V& v) {
        v("isBroken", isBroken);
        v("oringalObj", oringalObj);
        v("brokenObj", brokenObj);
    }
    template <class M>
    static void methods(M& m) {
        m("Broken", &BoxControl::Broken);
    }

    // Hides the crate, throws its pieces and destroys the box's own object.
    void Broken();
};

}  // namespace ph
