/*
 * Projects the eight corners of a world box and takes the smallest pixel rectangle around them,
 * cut to the view.
 */
#include "platform/gl/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace ph {

PixelRect ProjectBounds(const ViewState& view, const Bounds& b) {
    Vector2 lo(1e9f), hi(-1e9f);
    bool any = false;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                       i & 4 ? b.max().z : b.min().z);
        Vector4 clip = view.viewProjection * Vector4(corner, 1);
        // Dividing by a w near zero would blow the corner up, and a negative w would mirror it.
        if (clip.w <= 1e-5f) continue;
        Vector2 ndc = Vector2(clip) / clip.w;
        Vector2 px((ndc.x * 0.5f + 0.5f) * float(view.width),
                   (ndc.y * 0.5f + 0.5f) * float(view.height));
        lo = glm::min(lo, px);
        hi = glm::max(hi, px);
        any = true;
    }
    if (!any) return {};
    // Rounding outwards keeps partly covered pixels: 10.2 to 12.7 gives x 10 and width 3.
    int x0 = std::max(0, int(std::floor(lo.x))), y0 = std::max(0, int(std::floor(lo.y)));
    int x1 = std::min(view.width, int(std::ceil(hi.x))),
        y1 = std::min(view.height, int(std::ceil(hi.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ph
