#pragma once
#include <string>

#include "platform/core/Enum.h"
#include "platform/ui/Clamped01.h"
#include "platform/ui/Graphic.h"

namespace ph {

// Simple draws the whole picture; Filled draws the part `fillAmount` says (bars, radial timers).
PH_ENUM(ImageType, Simple, Filled)
// How a Filled picture grows: along x, along y, or round its centre.
PH_ENUM(FillMethod, Horizontal, Vertical, Radial360)

// A picture on the canvas, named by its sprite.
class Image : public Graphic {
    PH_COMPONENT(Image)
  public:
    std::string sprite;
    // Listed as "type"; the member needs another name because type() is the reflection hook.
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // The edge or point a fill starts from. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    Clamped01 fillAmount{1};
    // Keeps the sprite's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    template <class V>
    void fields(V& v) {
        Graphic::fields(v);
        v("sprite", sprite);
        v("type", imageType);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
        v("fillAmount", fillAmount);
        v("preserveAspect", preserveAspect);
    }
    template <class M>
    static void methods(M& m) {
        m("SetSprite", &Image::SetSprite);
        m("SetFillAmount", &Image::SetFillAmount);
    }

    void SetSprite(const std::string& name) { sprite = name; }
    void SetFillAmount(float amount) { fillAmount = amount; }
};

}  // namespace ph
