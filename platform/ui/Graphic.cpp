/*
 * Answers where a graphic is drawn and in what colour by asking its RectTransform, canvas groups
 * and tinting control at each call, so changes there show at the next call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace ph {

PH_DEFINE_COMPONENT(Graphic)

Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return Canvas::RootOf(gameObject());
}

Rect Graphic::GetScreenRect() {
    if (RectTransform* rt = rectTransform()) return rt->GetScreenRect();
    Vector3 p = transform().position();
    return {p.x, p.y, 0, 0};
}

Color Graphic::drawColor() const {
    Color c = color;
    const Selectable* s = tintSource_.get();
    // The control must still name this graphic as its target: the stored link alone may be out of
    // date.
    if (s && s->targetGraphic == this && s->isActiveAndEnabled()) c = c * s->transitionColor();
    // Fades alpha alone: 0.8 under a group at 0.5 draws at 0.4.
    c.a *= CanvasGroup::AlphaOf(gameObject());
    return c;
}

void Graphic::Start() {
    if (!rectTransform())
        Log::Warning(type().name + " on '" + gameObject().name +
                     "' has no RectTransform: it has no size and takes no touches");
}

}  // namespace ph
