#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace ph {

class Image;

// A control that clicks when a touch goes down and comes up on it. `onClick` carries the scene's
// bindings and the listeners code adds.
class Button : public Selectable {
    PH_COMPONENT(Button)
  public:
    Event onClick;

    template <class V>
    void fields(V& v) {
        Selectable::fields(v);
        v("onClick", onClick);
    }
    template <class M>
    static void methods(M& m) {
        m("Click", &Button::Click);
        m("SetInteractable", &Button::SetInteractable);
    }

    // The button's picture: its target graphic when that is an Image, else the Image on its object.
    Ref<Image> image() const;

    // Clicks as a tap would: runs onClick once, unless the button does not react to touches now.
    void Click();

    void OnPointerUp(Vector2 position, bool overSelf) override;
};

}  // namespace ph
