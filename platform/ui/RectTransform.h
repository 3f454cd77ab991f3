#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace ph {

// The layout of a UI element, beside the object's Transform: a rectangle placed by anchors in
// its parent's rectangle. The anchors are fractions of the parent's rectangle; `anchoredPosition`
// puts the pivot relative to the anchors' reference point; `sizeDelta` is the size beyond the
// anchors' span. Lengths are canvas units.
//
// The layout drives the Transform: the Transform's local x and y are the pivot's place in the
// parent's rectangle, so world positions of UI objects are screen pixels (the canvas stands over
// the screen). Code that moves the Transform instead (a flying coin) moves the element: the next
// layout pass takes the new place into `anchoredPosition`. The Transform's rotation and scale
// (pop-in effects animate it) apply to the drawn and touchable rectangle.
class RectTransform : public Component {
    PH_COMPONENT(RectTransform)
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    // Laid out in the screen's safe area (Screen::safeInsets) instead of the whole canvas, so a
    // notch or the system's bars never hide it; for elements right under a root canvas or under
    // a panel stretched over all of it (a full-screen dim).
    bool safeArea = false;

    template <class V>
    void fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("pivot", pivot);
        v("safeArea", safeArea);
        v.Property("rect", [this] { return rect(); });
    }

    // The rectangle relative to the pivot, in canvas units (scale not applied).
    Rect rect() const;
    // The rectangle on the screen in pixels, y up from the bottom edge, with every scale applied
    // (the bounds of the corners when rotated).
    Rect GetScreenRect();
    // The rectangle relative to the canvas's lower-left corner, in canvas units.
    Rect GetCanvasRect();
    // The four corners in world space (screen pixels): bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> GetWorldCorners();

    // Moves the element and its Transform at once, so code can read its world position right away.
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);

    // Brings the Transforms from the canvas down to this element in line with their layout.
    void SyncLayout();
    // The same for a whole tree: `root` and everything below it, active or not (with
    // `activeOnly`, what is active: hidden elements are laid out when they are shown).
    static void SyncTree(Transform& root, bool activeOnly = false);

    void OnEnable() override { SyncLayout(); }

  private:
    void SyncSelf();
    // Places the Transform from the layout, in the parent's rectangle `parent`.
    void SyncWithin(const Rect& parent);
    static void SyncBranch(Transform& t, const Rect& parentRect, bool activeOnly);
    // The parent's layout rectangle, and this element's rectangle within one.
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    // The part of the parent's rectangle this element is laid out in: all of it, or with
    // `safeArea` under a root canvas, the part the screen's safe insets leave.
    Rect LayoutArea(const Rect& parent) const;

    Vector2 syncedLocal_{0, 0};
    Vector2 syncedAnchored_{0, 0};
    bool synced_ = false;
};

// The layout rectangle of an object relative to its pivot, in canvas units: a root canvas spans
// the canvas, an object with a RectTransform has its rect(), anything else is an empty point.
Rect LayoutRectOf(const GameObject& object);

}  // namespace ph
