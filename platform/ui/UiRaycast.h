#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ph {

class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the canvas that draws it
    int depth = 0;         // its place in the draw order: higher is drawn later, on top
};

// Every graphic that catches touches at `screenPosition` (pixels, y up from the bottom edge),
// topmost first: active and enabled, raycastTarget on, not under a canvas group that lets
// touches through, and the point inside its screen rectangle.
std::vector<RaycastResult> RaycastUi(Vector2 screenPosition);

}  // namespace ph
