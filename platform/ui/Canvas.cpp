/*
 * Works out how many screen pixels one canvas unit takes and places root canvases over the screen
 * with that scale. Scale and size are computed from the current screen on each call, using the
 * root's settings, so a nested canvas reports its root's values. Two lists track canvases: one
 * from construction to destruction, the other only while enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeList.h"
#include "platform/ui/RectTransform.h"

namespace ph {

PH_DEFINE_COMPONENT(Canvas)

Canvas::Canvas() {
    TypeList<Canvas>::Of().Add(this);
}

std::vector<Canvas*> Canvas::activeCanvases() {
    return TypeList<Canvas>::Of().Active();
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return EnabledList<Canvas>::Of().items();
}

void Canvas::OnEnable() {
    EnabledList<Canvas>::Of().Add(this);
    // A nested canvas skips this, since its layout belongs to the tree of its root.
    if (isRootCanvas()) RectTransform::SyncTree(transform());
}

void Canvas::OnDisable() {
    EnabledList<Canvas>::Of().Remove(this);
}

Canvas::~Canvas() {
    // Both lists hold raw pointers, so the canvas must leave them before its memory goes.
    EnabledList<Canvas>::Of().Remove(this);
    TypeList<Canvas>::Of().Remove(this);
}

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight,
                       ScreenMatchMode mode) {
    // Written as a negated test so that NaN sizes also end in a scale of 1, like zero and negative
    // ones.
    if (!(reference.x > 0 && reference.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
    // The smaller ratio wins: a 1080x2400 screen with a 1080x1920 reference gives min(1, 1.25) =
    // 1, and the canvas becomes 2400 units tall.
    if (mode == ScreenMatchMode::Expand)
        return std::min(screen.x / reference.x, screen.y / reference.y);
    float logWidth = math::Log2(screen.x / reference.x);
    float logHeight = math::Log2(screen.y / reference.y);
    float match = std::isnan(matchWidthOrHeight) ? 0.0f : math::Clamp01(matchWidthOrHeight);
    // Blending logarithms gives a geometric mean: ratios 2 and 1 at match 0.5 give 2^0.5, about
    // 1.41, not 1.5.
    return math::Exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Awake() {
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0))
        Log::Error("Canvas on '" + gameObject().name +
                   "': referenceResolution must be positive, got (" +
                   std::to_string(referenceResolution.x) + ", " +
                   std::to_string(referenceResolution.y) + "); it draws at a scale of 1");
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = Canvas::RootOf(gameObject());
    return root ? *root : *this;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return ScaleFor(screen, root.referenceResolution, root.matchWidthOrHeight,
                    root.screenMatchMode);
}

Vector2 Canvas::size() const {
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return screen / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    return RootOf(gameObject()) == this;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on to the top, so the last canvas found is the topmost. Disabled canvases
    // count too.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::PlaceOnScreen() {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    float s = scaleFactor();
    const RectTransform* rt = GetComponent<RectTransform>();
    Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
    Vector3 world(pivot.x * static_cast<float>(Screen::width()),
                  pivot.y * static_cast<float>(Screen::height()), 0);
    if (Transform* parent = t.parent()) {
        // A screen-space canvas ignores where its parent object stands.
        Vector3 ps = parent->lossyScale();
        // Dividing by the parent's scale cancels it: factor 2 under a parent scaled 4 gives 0.5. A
        // zero axis cannot be cancelled, so it takes the factor undivided.
        t.localScale =
            Vector3(ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? s / ps.z : s);
        t.SetRotation(math::Identity());
        t.SetPosition(world);
    } else {
        t.localScale = Vector3(s);
        t.localRotation = math::Identity();
        t.localPosition = world;
    }
}

}  // namespace ph
