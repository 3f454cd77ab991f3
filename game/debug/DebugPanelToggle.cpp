/*
 * Times a long press frame by frame: a mouse-down over the area arms it, releasing or leaving the
 * area cancels it, and holding long enough flips the panel.
 */
#include "game/debug/DebugPanelToggle.h"

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace ph {

PH_DEFINE_COMPONENT(DebugPanelToggle)

bool DebugPanelToggle::OverPressArea() const {
    if (!pressArea || !pressArea->gameObject().activeInHierarchy()) return false;
    Vector3 p = Input::mousePosition();
    return pressArea->GetScreenRect().Contains(Vector2(p.x, p.y));
}

void DebugPanelToggle::Update() {
    if (Input::GetMouseButtonDown(0)) {
        isPressing = OverPressArea();
        heldFor = 0;
        return;
    }
    if (!isPressing) return;
    if (!Input::GetMouseButton(0) || !OverPressArea()) {
        isPressing = false;
        return;
    }
    heldFor += Time::unscaledDeltaTime();
    if (heldFor >= holdSeconds) {
        // Disarming first makes one hold toggle once; the next toggle needs a new press.
        isPressing = false;
        Toggle();
    }
}

void DebugPanelToggle::Toggle() {
    if (panel) panel->SetActive(!panel->activeSelf());
}

}  // namespace ph
