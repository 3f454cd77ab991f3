/*
 * Starts from the opaque background and blends each screen-covering, spriteless image over it,
 * back to front, so the result depends on draw order.
 */
#include "platform/ui/BesideThePicture.h"

#include "platform/core/Core.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"

namespace ph {

namespace {
// Whether a rectangle in screen pixels covers the whole screen (half a pixel of slack).
bool CoversTheScreen(const Rect& r) {
    const float slack = 0.5f;
    return r.x <= slack && r.y <= slack && r.x + r.width >= float(Screen::width()) - slack &&
           r.y + r.height >= float(Screen::height()) - slack;
}
}  // namespace

Color ColorBesideThePicture(Color background) {
    Color c = background;
    c.a = 1;
    for (const DrawnGraphic& drawn : GraphicsInDrawOrder()) {
        auto* image = dynamic_cast<Image*>(drawn.graphic);
        if (!image || !image->sprite.empty() || !CoversTheScreen(image->GetScreenRect())) continue;
        const Color over = image->drawColor();
        const float a = std::clamp(over.a, 0.0f, 1.0f);
        // Ordinary alpha blending per channel: black at alpha 0.6 over a white background gives 1
        // + (0 - 1) * 0.6 = 0.4.
        c = Color{c.r + (over.r - c.r) * a, c.g + (over.g - c.g) * a, c.b + (over.b - c.b) * a, 1};
    }
    return c;
}

}  // namespace ph
