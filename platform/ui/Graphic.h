#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Rect.h"

namespace ph {

class Canvas;
class RectTransform;
class Selectable;

// Base of everything a canvas draws (pictures and texts): a colour, and whether touches hit it.
// It fills its object's RectTransform.
class Graphic : public Component {
    PH_COMPONENT(Graphic)
  public:
    Color color{1, 1, 1, 1};
    // Off for decorations that must not catch touches meant for what lies below them.
    bool raycastTarget = true;

    template <class V>
    void fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    ~Graphic() override = 0;

    RectTransform* rectTransform() const;
    // The canvas that draws this graphic, or null when it lies outside any canvas.
    Canvas* canvas() const;
    // Where it is drawn, in screen pixels (an empty rectangle without a RectTransform).
    Rect GetScreenRect();
    // The colour to draw with: `color`, tinted by the button or slider that uses this graphic as
    // its target, faded by the canvas groups above it.
    Color drawColor() const;

    void Start() override;

  private:
    friend class Selectable;
    Ref<Selectable> tintSource_;
};

}  // namespace ph
