#pragma once
#include "platform/core/Core.h"
#include "platform/core/Event.h"

namespace ph {

// Makes a world object tappable: when a touch goes down on one of its colliders (or its
// children's), the nearest hit along the main camera's ray through the touch, `onTap` fires.
// Scenes bind it to an operation by name, such as a crate's BoxControl.Broken.
class TapTarget : public Component {
    PH_COMPONENT(TapTarget)
  public:
    LayerMask layers{~0};  // the layers the touch ray looks at
    Event onTap;           // what a tap on the object does

    template <class V>
    void fields(V& v) {
        v("layers", layers);
        v("onTap", onTap);
    }

    void Update() override;
};

}  // namespace ph
