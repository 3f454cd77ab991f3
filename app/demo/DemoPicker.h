#pragma once
#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// The demo scene's touch handling: a touch that goes down on a pillar (a ray from the main
// camera against `mask`) reverses that pillar's spin.
class DemoPicker : public Component {
    PH_COMPONENT(DemoPicker)
  public:
    LayerMask mask;
    int picks = 0;
    Ref<GameObject> lastPicked;

    template <class V>
    void fields(V& v) {
        v("mask", mask);
        v("picks", picks);
        v("lastPicked", lastPicked);
    }

    void Update() override;
};

}  // namespace ph
