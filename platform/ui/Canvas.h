#pragma once
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace ph {

class GameObject;

// How a canvas scales to the screen: by a blend of the screen's width and height
// (matchWidthOrHeight), or so that the whole reference rectangle stays on screen (the canvas then
// grows along the screen's longer side: a taller phone gets more room above and below, a wider
// screen more room at the sides).
PH_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand)

// The root of a screen-space UI: it lays its children out in canvas units and scales them to the
// screen so a layout authored at `referenceResolution` fits any screen. Canvases with a higher
// `sortingOrder` draw on top. A canvas below another canvas is a plain layout node of that one.
class Canvas : public Component {
    PH_COMPONENT(Canvas)
  public:
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 scales with the screen width, 1 with its height; values between blend geometrically.
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;

    template <class V>
    void fields(V& v) {
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("sortingOrder", sortingOrder);
        v.Property("scaleFactor", [this] { return scaleFactor(); });
    }
    template <class M>
    static void methods(M& m) {
        m("SetSortingOrder", &Canvas::SetSortingOrder);
    }

    // Screen pixels per canvas unit, for the current screen size (the root canvas's when nested).
    float scaleFactor() const;
    // The canvas's extent in canvas units: the screen size divided by the scale factor.
    Vector2 size() const;
    // True unless another canvas sits above this one.
    bool isRootCanvas() const;
    // The canvas that draws this one to the screen (itself when it is a root).
    const Canvas& rootCanvas() const;

    void SetSortingOrder(int order) { sortingOrder = order; }

    // Puts the canvas's Transform over the screen: its pivot at the matching pixel, its scale the
    // scale factor, no rotation. Children's world positions are then screen pixels. A nested
    // canvas is left to its parent's layout.
    void PlaceOnScreen();

    // The topmost canvas among `object` and its parents, or null outside any canvas.
    static Canvas* RootOf(const GameObject& object);
    // Scale factor for a screen size, a reference resolution and a width/height match (or the
    // Expand mode, which ignores the match).
    static float ScaleFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight,
                          ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);

    // The enabled canvases on active objects, nested ones too (the layout pass visits them).
    static const std::vector<Canvas*>& enabledCanvases();
    // Canvases on active objects, enabled or not, in creation order (the drawing order's ties).
    static std::vector<Canvas*> activeCanvases();

    Canvas();

    void Awake() override;
    // Puts the canvas over the screen and lays out what it holds.
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;
};

}  // namespace ph
