#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Canvas.h"

namespace ph {

PH_DEFINE_COMPONENT(RectTransform)

namespace {
const Canvas* RootCanvasOn(const GameObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
}  // namespace

Rect LayoutRectOf(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (const Canvas* canvas = RootCanvasOn(object)) {
        Vector2 size = canvas->size();
        Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    return rt ? rt->rect() : Rect{};
}

Rect RectTransform::rect() const {
    if (RootCanvasOn(gameObject())) return LayoutRectOf(gameObject());
    const Transform* parent = transform().parent();
    Rect p = parent ? LayoutRectOf(parent->gameObject()) : Rect{};
    Vector2 size = p.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Transform* parent = transform().parent();
    Rect p = parent ? LayoutRectOf(parent->gameObject()) : Rect{};
    Vector2 lo = p.min() + p.size() * anchorMin;
    Vector2 hi = p.min() + p.size() * anchorMax;
    return lo + (hi - lo) * pivot;
}

void RectTransform::SyncSelf() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->PlaceOnScreen();
        return;
    }
    Vector3& lp = transform().localPosition;
    Vector2 reference = AnchorReference();
    Vector2 local(lp.x, lp.y);
    if (synced_ && anchoredPosition == syncedAnchored_ && local != syncedLocal_) {
        // Code moved the Transform since the last pass; the element follows it.
        anchoredPosition = local - reference;
    } else {
        local = reference + anchoredPosition;
        lp.x = local.x;
        lp.y = local.y;
    }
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

void RectTransform::SyncTree(Transform& root) {
    GameObject& go = root.gameObject();
    if (auto* rt = go.GetComponent<RectTransform>())
        rt->SyncSelf();
    else if (Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        canvas->PlaceOnScreen();
    for (size_t i = 0; i < root.children().size(); ++i)
        SyncTree(*root.children()[i]);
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
    for (Transform* child : transform().children())
        SyncTree(*child);
}

}  // namespace ph
