/*
 * Works out whether a control reacts and which tint its graphic takes, and keeps the list of
 * enabled controls. Enabling adds the control to the list and links its graphic; disabling or
 * destruction removes it. The tint is worked out anew from the current state on each call.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace ph {

PH_DEFINE_COMPONENT(Selectable)

Selectable::~Selectable() {
    EnabledList<Selectable>::Of().Remove(this);
}

const std::vector<Selectable*>& Selectable::enabledSelectables() {
    return EnabledList<Selectable>::Of().items();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::isPressed() const {
    return pointerDown_ && pointerInside_ && IsInteractable();
}

Color Selectable::transitionColor() const {
    if (transition == SelectionTransition::None) return {1, 1, 1, 1};
    if (!IsInteractable()) return disabledColor;
    if (isPressed()) return pressedColor;
    return normalColor;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EnabledList<Selectable>::Of().Add(this);
    LinkTargetGraphic();
}

void Selectable::OnDisable() {
    EnabledList<Selectable>::Of().Remove(this);
    // Forgets the press, so a control disabled while held does not come back looking pressed.
    pointerDown_ = pointerInside_ = false;
}

void Selectable::LinkTargetGraphic() {
    // Replaces an earlier link, as a graphic holds one tint source.
    if (Graphic* g = targetGraphic.get()) g->tintSource_ = this;
}

}  // namespace ph
