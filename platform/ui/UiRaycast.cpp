/*
 * Hit-tests a screen point by walking the draw order backwards, so the graphic drawn last comes
 * first in the result.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"

namespace ph {

std::vector<RaycastResult> RaycastUi(Vector2 screenPosition) {
    std::vector<DrawnGraphic> drawn = GraphicsInDrawOrder();
    std::vector<RaycastResult> hits;
    for (size_t i = drawn.size(); i-- > 0;) {
        Graphic* g = drawn[i].graphic;
        if (!g->raycastTarget || !CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
        if (!g->GetScreenRect().Contains(screenPosition)) continue;
        // The depth is the index in the full draw list, so skipped graphics leave gaps between the
        // depths of the hits.
        hits.push_back({&g->gameObject(), g, drawn[i].canvas->sortingOrder, static_cast<int>(i)});
    }
    return hits;
}

}  // namespace ph
