/*
 * Replays a short pop-in on each enable by collapsing the element and running three scale legs in
 * sequence.
 */
#include "game/ui/UIAppearScript.h"

#include "game/ui/UiScaleLeg.h"

namespace ph {

PH_DEFINE_COMPONENT(UIAppearScript)

void UIAppearScript::OnEnable() {
    // Read before the scale is zeroed; otherwise d would be 0 and the element would end with no
    // width.
    orignalDirection = transform().localScale.x;
    transform().localScale = Vector3(0);
    Appear();
}

void UIAppearScript::Appear() {
    StartCoroutine(AppearEffect(2, &gameObject()));
}

Routine UIAppearScript::AppearEffect(float speed, Ref<GameObject> _resource) {
    // Speed 2 gives 6 legs a second, so the whole pop-in takes about half a second.
    const float rate = speed * 3;
    const float d = orignalDirection;
    co_await UiScaleLeg(_resource, Vector3(d * 0.9f, 1.2f, 0.9f), rate);
    co_await UiScaleLeg(_resource, Vector3(d * 1.1f, 0.9f, 1.1f), rate);
    co_await UiScaleLeg(_resource, Vector3(d, 1, 1), rate);
    if (_resource) _resource->transform().localScale = Vector3(d, 1, 1);
}

}  // namespace ph
