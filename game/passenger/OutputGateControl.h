#pragma once
#include "platform/core/Core.h"
#include "platform/visual/Animation.h"

namespace ph {

// The gate of an output point: plays its "GateOpen" and "GateClose" clips as passengers of its
// colour pass or one of another colour reaches the head of the queue.
class OutputGateControl : public Component {
    PH_COMPONENT(OutputGateControl)
  public:
    Ref<Animation> ani;   // the gate's clips, found at creation
    bool isOpen = false;  // the gate stands open

    template <class V>
    void fields(V& v) {
        v("ani", ani);
        v("isOpen", isOpen);
    }
    template <class M>
    static void methods(M& m) {
        m("Open", &OutputGateControl::Open);
        m("Close", &OutputGateControl::Close);
    }

    void Awake() override;
    // Opens a closed gate; an open one is left alone.
    void Open();
    // Closes an open gate; a closed one is left alone.
    void Close();
};

}  // namespace ph
