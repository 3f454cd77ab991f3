#pragma once
#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace ph {

// Which way a slider's value grows on the screen.
PH_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A value between minValue and maxValue picked by dragging along a track. The fill rectangle
// stretches to the value and the handle stands at it; the track is the handle's parent rectangle
// (else the fill's parent, else the slider's own).
class Slider : public Selectable {
    PH_COMPONENT(Slider)
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    // Values snap to integers (halves to the even neighbour).
    bool wholeNumbers = false;
    // Fired with the new value whenever it changes through SetValue or a drag.
    EventOf<float> onValueChanged;

    template <class V>
    void fields(V& v) {
        Selectable::fields(v);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("direction", direction);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("onValueChanged", onValueChanged);
        v.Property("normalizedValue", [this] { return normalizedValue(); });
    }
    template <class M>
    static void methods(M& m) {
        m("SetValue", &Slider::SetValue);
        m("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
        m("SetNormalizedValue", &Slider::SetNormalizedValue);
        m("SetInteractable", &Slider::SetInteractable);
    }

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); fires onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range, 0 at minValue.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // Moves the fill and the handle to the current value.
    void UpdateVisuals();

    void OnEnable() override;
    void OnPointerDown(Vector2 position) override;
    void OnDrag(Vector2 position) override;
    void OnPointerUp(Vector2 position, bool overSelf) override;

  private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 position);
    RectTransform* Track() const;

    float value_ = 0;
};

}  // namespace ph
