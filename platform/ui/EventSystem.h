#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiRaycast.h"

namespace ph {

class Selectable;

// Takes the primary touch to the UI: raycasts at a screen point, and turns a touch that goes down
// and comes up on the same button into a click. The most recently enabled one is current; the
// UI system (InstallUi) runs it each frame right after the input latch, before any Update.
class EventSystem : public Component {
    PH_COMPONENT(EventSystem)
  public:
    template <class V>
    void fields(V& v) {
        v.Property("pressed", [this] { return pressedObject(); });
    }

    // The event system that handles touches now, or null when the scene has none.
    static Ref<EventSystem> current();

    // Every graphic that catches touches at the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // True while the primary touch (down, held or just up) is over a graphic that catches touches.
    bool IsPointerOverGameObject() const;
    // The same for the touch with this finger id.
    bool IsPointerOverGameObject(int pointerId) const;

    // The object of the control the primary touch holds down, if any.
    Ref<GameObject> pressedObject() const;

    // One frame of the primary touch: press, drag, release and click.
    void ProcessPointer();

    void OnEnable() override;
    void OnDisable() override;

    // The control a touch at this point goes to: the nearest enabled Button or Slider at or above
    // the topmost graphic hit.
    static Selectable* SelectableAt(Vector2 screenPosition);

  private:
    void Release(Vector2 position, bool deliver);

    Ref<Selectable> pressed_;
};

}  // namespace ph
