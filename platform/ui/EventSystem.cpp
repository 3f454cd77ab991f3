/*
 * Turns the primary pointer's state into calls on one pressed control. ProcessPointer finds the
 * control under a new press, remembers it in pressed_, sends it drags while the pointer is held
 * and lets Release end the press. Enabled systems share a list whose last entry is current, so
 * disabling that one hands the role back to the one enabled before it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"

namespace ph {

PH_DEFINE_COMPONENT(EventSystem)

namespace {
// Enabled event systems, the most recent last. Never destroyed: a process that ends with event
// systems alive tears them down from the engine's destructor, after function statics made later
// than the engine are gone.
std::vector<Ref<EventSystem>>& Enabled() {
    static auto* list = new std::vector<Ref<EventSystem>>();
    return *list;
}

bool PrimaryPointerPresent() {
    return Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
}
}  // namespace

Ref<EventSystem> EventSystem::current() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
    return list.empty() ? Ref<EventSystem>() : list.back();
}

void EventSystem::OnEnable() {
    auto& list = Enabled();
    // Removing its own entry first moves a re-enabled system to the end of the list instead of
    // listing it twice.
    std::erase_if(list, [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
    list.push_back(this);
}

void EventSystem::OnDisable() {
    // Ends a press in progress without a click; otherwise the control would keep its pressed flags
    // with no system left to clear them.
    Release(Vector2(Input::mousePosition()), false);
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    return RaycastUi(screenPosition);
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    results = RaycastUi(screenPosition);
}

bool EventSystem::IsPointerOverGameObject() const {
    return PrimaryPointerPresent() && !RaycastUi(Vector2(Input::mousePosition())).empty();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return !RaycastUi(t.position).empty();
    return false;
}

Ref<GameObject> EventSystem::pressedObject() const {
    Selectable* s = pressed_.get();
    return s ? &s->gameObject() : nullptr;
}

Selectable* EventSystem::SelectableAt(Vector2 screenPosition) {
    std::vector<RaycastResult> hits = RaycastUi(screenPosition);
    // Just the topmost hit counts, so a graphic with no control on it or above it in the hierarchy
    // shields the controls drawn behind it.
    if (hits.empty() || !hits[0].gameObject) return nullptr;
    // The walk upwards lets a touch on a button's label reach the button. It stops at an enabled
    // control even when that one is not interactable, so the touch does not go on to a control
    // further up.
    for (Transform* t = &hits[0].gameObject->transform(); t; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->isEnabled()) return s;
    return nullptr;
}

void EventSystem::ProcessPointer() {
    Vector2 position(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        // Drops a press whose release was never seen, so its control does not stay marked as
        // pressed.
        Release(position, false);
        Selectable* s = SelectableAt(position);
        if (s && s->IsInteractable()) {
            pressed_ = s;
            s->pointerDown_ = s->pointerInside_ = true;
            Engine::Get().Guard(*s, "OnPointerDown", [s, position] { s->OnPointerDown(position); });
        }
    } else if (Input::GetMouseButton(0)) {
        if (Selectable* s = pressed_.get()) {
            // Worked out again on each held frame, so sliding off the control and back is noticed;
            // OnDrag goes on being sent outside it.
            s->pointerInside_ = SelectableAt(position) == s;
            Engine::Get().Guard(*s, "OnDrag", [s, position] { s->OnDrag(position); });
        }
    } else if (Input::GetMouseButtonUp(0)) {
        Release(position, !Input::primaryCanceled());  // a press the system took away never clicks
    }
}

void EventSystem::Release(Vector2 position, bool deliver) {
    Selectable* s = pressed_.get();
    // Cleared before the handler runs: if OnPointerUp disables this event system, the nested
    // Release finds nothing pressed and does not deliver twice.
    pressed_ = nullptr;
    if (!s) return;
    s->pointerDown_ = s->pointerInside_ = false;
    // A control that stopped being interactable during the press has its flags reset but gets no
    // OnPointerUp.
    if (!deliver || !s->IsInteractable()) return;
    bool overSelf = SelectableAt(position) == s;
    Engine::Get().Guard(*s, "OnPointerUp",
                        [s, position, overSelf] { s->OnPointerUp(position, overSelf); });
}

}  // namespace ph
