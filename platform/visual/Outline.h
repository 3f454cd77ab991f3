#pragma once
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// The outline highlight drawn around the renderers of an object and its children. Objects on the
// same outline layer are outlined together; the game puts selected figures on layer 1 in
// yellow and the rest on layer 0 in black.
class Outline : public Component {
    PH_COMPONENT(Outline)
  public:
    int outlineLayer = 0;
    Color frontColor{0, 0, 0, 1};  // the outline where the object is in front of others
    float frontWidth = 2;          // in pixels at the screen's size

    template <class V>
    void fields(V& v) {
        v("outlineLayer", outlineLayer);
        v("frontColor", frontColor);
        v("frontWidth", frontWidth);
    }
};

}  // namespace ph
