#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Clamped01.h"

namespace ph {

class GameObject;

// Fades a whole panel, or shuts it off from touches, through one component at its root.
class CanvasGroup : public Component {
    PH_COMPONENT(CanvasGroup)
  public:
    Clamped01 alpha{1};
    // Off: the buttons and sliders below do not react.
    bool interactable = true;
    // Off: touches pass through the graphics below as if they were not there.
    bool blocksRaycasts = true;

    template <class V>
    void fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
    template <class M>
    static void methods(M& m) {
        m("SetAlpha", &CanvasGroup::SetAlpha);
        m("SetInteractable", &CanvasGroup::SetInteractable);
        m("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    }

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // The product of the alphas of the enabled groups on `object` and its parents.
    static float AlphaOf(const GameObject& object);
    // False when an enabled group on `object` or a parent is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    // False when an enabled group on `object` or a parent lets touches through.
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace ph
