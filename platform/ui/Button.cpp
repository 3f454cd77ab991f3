/*
 * Fires onClick when a pointer is released over an interactable button or Click() is called.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Image.h"

namespace ph {

PH_DEFINE_COMPONENT(Button)

Ref<Image> Button::image() const {
    // The cast is null for a missing or non-Image target; both fall back to the component.
    if (auto* img = dynamic_cast<Image*>(targetGraphic.get())) return img;
    return GetComponent<Image>();
}

void Button::Click() {
    if (!IsInteractable()) return;
    Engine::Get().Guard(*this, "onClick", [this] { onClick.Invoke(); });
}

void Button::OnPointerUp(Vector2, bool overSelf) {
    if (overSelf) Click();
}

}  // namespace ph
