#pragma once
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace ph {

// How a control shows its state: not at all, or by tinting its target graphic.
PH_ENUM(SelectionTransition, None, ColorTint)

// Base of the controls a touch can press (Button, Slider): whether it reacts, and the tint its
// target graphic takes while normal, pressed or disabled. The event system delivers the pointer.
class Selectable : public Component {
    PH_COMPONENT(Selectable)
  public:
    bool interactable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    // The graphic that shows the state; the first graphic on the object when left empty.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    template <class V>
    void fields(V& v) {
        v("interactable", interactable);
        v("transition", transition);
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v.Property("isPressed", [this] { return isPressed(); });
    }

    ~Selectable() override = 0;

    // Reacts to touches: interactable, active and enabled, and no canvas group above says no.
    bool IsInteractable() const;
    // Held down by the pointer, which is still over it: the backend shows the pressed look.
    bool isPressed() const;
    // The tint for the target graphic in the current state (white without a transition).
    Color transitionColor() const;

    void SetInteractable(bool value) { interactable = value; }

    // Pointer events from the event system, in screen pixels.
    virtual void OnPointerDown(Vector2 /*position*/) {}
    virtual void OnDrag(Vector2 /*position*/) {}
    // `overSelf`: the pointer came up over this control.
    virtual void OnPointerUp(Vector2 /*position*/, bool /*overSelf*/) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Tells the target graphic whose tint to draw with.
    void LinkTargetGraphic();

    // The enabled controls on active objects.
    static const std::vector<Selectable*>& enabledSelectables();

  private:
    friend class EventSystem;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace ph
