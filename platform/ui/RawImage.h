#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace ph {

// A texture drawn as it is (a camera's render target, for instance), named by `texture`.
class RawImage : public Graphic {
    PH_COMPONENT(RawImage)
  public:
    std::string texture;
    // The part of the texture shown, in texture coordinates (0..1).
    Rect uvRect{0, 0, 1, 1};

    template <class V>
    void fields(V& v) {
        Graphic::fields(v);
        v("texture", texture);
        v("uvRect", uvRect);
    }
    template <class M>
    static void methods(M& m) {
        m("SetTexture", &RawImage::SetTexture);
    }

    void SetTexture(const std::string& name) { texture = name; }
};

}  // namespace ph
