/*
 * Turns anchors, pivot and size into pivot-relative rectangles, and writes the resulting positions
 * into the Transforms. Rectangles come from the parents' layout alone, so rect() needs no earlier
 * pass, while GetWorldCorners reads a matrix and therefore runs SyncLayout first. Placement goes
 * from parent to child: SyncLayout covers one chain of ancestors, SyncTree a whole subtree. Both
 * reach SyncWithin, which settles whether the layout moves the Transform or the Transform moves
 * the layout. Root canvases are placed by PlaceOnScreen instead.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Canvas.h"

namespace ph {

PH_DEFINE_COMPONENT(RectTransform)

namespace {
const Canvas* RootCanvasOn(const GameObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

// The root canvas whose whole area `object` spans: the canvas itself, or a panel stretched over
// all of it (a full-screen dim), however deep; null for anything smaller.
const Canvas* CanvasSpannedBy(const GameObject& object) {
    if (const Canvas* canvas = RootCanvasOn(object)) return canvas;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const Transform* up = object.transform().parent();
    // A panel that is itself laid out in the safe area ends the search, so its children do not
    // lose the insets a second time.
    if (!rt || !up || rt->safeArea || rt->anchorMin != Vector2(0) || rt->anchorMax != Vector2(1) ||
        rt->sizeDelta != Vector2(0) || rt->anchoredPosition != Vector2(0))
        return nullptr;
    return CanvasSpannedBy(up->gameObject());
}
}  // namespace

Rect LayoutRectOf(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (const Canvas* canvas = RootCanvasOn(object)) {
        // A root canvas takes its size from the canvas, not from its anchors or sizeDelta: 800 by
        // 600 with a centred pivot gives {-400, -300, 800, 600}.
        Vector2 size = canvas->size();
        Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    return rt ? rt->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // LayoutRectOf answers for a root canvas without calling back into rect(), which ends the
    // climb through the parents.
    if (RootCanvasOn(gameObject())) return LayoutRectOf(gameObject());
    return RectWithin(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    return parent ? LayoutRectOf(parent->gameObject()) : Rect{};
}

Rect RectTransform::LayoutArea(const Rect& parent) const {
    if (!safeArea) return parent;
    const Transform* up = transform().parent();
    const Canvas* canvas = up ? CanvasSpannedBy(up->gameObject()) : nullptr;
    if (!canvas) return parent;
    const SafeInsets insets = Screen::safeInsets();
    const float s = canvas->scaleFactor();
    // Dividing by the scale factor gives canvas units: a top inset of 90 at scale 3 takes 30 off
    // the height.
    const float left = float(insets.left) / s, right = float(insets.right) / s;
    const float bottom = float(insets.bottom) / s, top = float(insets.top) / s;
    return {parent.x + left, parent.y + bottom, std::max(0.0f, parent.width - left - right),
            std::max(0.0f, parent.height - top - bottom)};
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Rect parent = LayoutArea(parentRect);
    // With a parent 400 wide, anchors 0 to 1 and sizeDelta -20 the width is 380, and a centred
    // pivot puts x at -190.
    Vector2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SyncSelf() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->PlaceOnScreen();
        return;
    }
    SyncWithin(ParentRect());
}

void RectTransform::SyncWithin(const Rect& parentRect) {
    const Rect parent = LayoutArea(parentRect);
    // The anchors' reference point in the parent's space: where the pivot stands at
    // anchoredPosition 0.
    Vector2 lo = parent.min() + parent.size() * anchorMin;
    Vector2 hi = parent.min() + parent.size() * anchorMax;
    // Anchors that meet in one point give the same reference for every pivot. In a parent running
    // from -200 to 200, both anchors at 1 give 200, and anchoredPosition -50 puts the Transform at
    // 150.
    Vector2 reference = lo + (hi - lo) * pivot;
    Vector3& lp = transform().localPosition;
    Vector2 local(lp.x, lp.y);
    // The Transform wins only if an earlier pass ran and anchoredPosition is unchanged since.
    // Moved from 150 to 120 against a reference of 200, it makes anchoredPosition -80. On the
    // first pass, or when both changed, the layout overwrites x and y.
    if (synced_ && anchoredPosition == syncedAnchored_ && local != syncedLocal_) {
        // Code moved the Transform since the last pass; the element follows it.
        anchoredPosition = local - reference;
    } else {
        local = reference + anchoredPosition;
        lp.x = local.x;
        lp.y = local.y;
    }
    // Recorded after either branch, so the next pass does not take this one's result for a move by
    // other code.
    syncedLocal_ = local;
    syncedAnchored_ = anchoredPosition;
    synced_ = true;
}

void RectTransform::SyncLayout() {
    // Parents first: a child's place depends on its parent's rectangle, not on its placement.
    std::vector<Transform*> chain;
    for (Transform* t = &transform(); t; t = t->parent()) {
        chain.push_back(t);
        if (RootCanvasOn(t->gameObject())) break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject& go = (*it)->gameObject();
        if (auto* rt = go.GetComponent<RectTransform>())
            rt->SyncSelf();
        else if (Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            canvas->PlaceOnScreen();
    }
}

void RectTransform::SyncTree(Transform& root, bool activeOnly) {
    const Transform* parent = root.parent();
    SyncBranch(root, parent ? LayoutRectOf(parent->gameObject()) : Rect{}, activeOnly);
}

// Top down, each element placed in its parent's rectangle as it was just worked out, so the
// tree costs one visit per object.
void RectTransform::SyncBranch(Transform& t, const Rect& parentRect, bool activeOnly) {
    GameObject& go = t.gameObject();
    if (activeOnly && !go.activeInHierarchy()) return;
    Canvas* canvas = go.GetComponent<Canvas>();
    RectTransform* rt = go.GetComponent<RectTransform>();
    Rect own{};
    if (canvas && canvas->isRootCanvas()) {
        canvas->PlaceOnScreen();
        own = LayoutRectOf(go);
    } else if (rt) {
        rt->SyncWithin(parentRect);
        own = rt->RectWithin(parentRect);
    }
    for (size_t i = 0; i < t.children().size(); ++i)
        SyncBranch(*t.children()[i], own, activeOnly);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    SyncLayout();
    Rect r = rect();
    Matrix4 m = transform().localToWorldMatrix();
    auto world = [&m](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    Vector2 lo = r.min(), hi = r.max();
    return {world(lo.x, lo.y), world(lo.x, hi.y), world(hi.x, hi.y), world(hi.x, lo.y)};
}

Rect RectTransform::GetScreenRect() {
    std::array<Vector3, 4> c = GetWorldCorners();
    Vector2 lo(c[0]), hi(c[0]);
    // All four corners count under rotation: a 100 by 100 square turned by 45 degrees has bounds
    // about 141 wide.
    for (const Vector3& p : c) {
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    return Rect::MinMax(lo, hi);
}

Rect RectTransform::GetCanvasRect() {
    Rect r = GetScreenRect();
    const Canvas* canvas = Canvas::RootOf(gameObject());
    float s = canvas ? canvas->scaleFactor() : 1.0f;
    return {r.x / s, r.y / s, r.width / s, r.height / s};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    SyncLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta = size;
    // Children anchored away from the pivot move with the new size.
    SyncLayout();
    // SyncLayout goes only from the canvas down to this element, so the children need a pass of
    // their own; inactive ones are included.
    for (Transform* child : transform().children())
        SyncTree(*child);
}

}  // namespace ph
