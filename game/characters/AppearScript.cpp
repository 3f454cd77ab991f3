/*
 * Each time the object is enabled, it grows from zero scale through an overshoot and a squash to
 * its resting size.
 */
#include "game/characters/AppearScript.h"

namespace ph {

PH_DEFINE_COMPONENT(AppearScript)

void AppearScript::OnEnable() {
    // Must be read before the scale is zeroed; y and z settle at 1 instead.
    orignalDirection = transform().localScale.x;
    transform().localScale = Vector3(0);
    Appear();
}

void AppearScript::Appear() {
    StartCoroutine(AppearEffect(2, &gameObject()));
}

Routine AppearScript::AppearEffect(float speed, Ref<GameObject> _resource) {
    const Vector3 stages[3] = {
        {orignalDirection * 0.9f, 1.2f, 0.9f},
        {orignalDirection * 1.1f, 0.9f, 1.1f},
        {orignalDirection, 1, 1},
    };
    for (const Vector3& to : stages) {
        if (!_resource) co_return;  // the object went away mid-effect
        Vector3 from = _resource->transform().localScale;
        float tb = 0;
        for (;;) {
            // At speed 2 this gains 6 a second, so each stage lasts about a sixth of a second.
            tb += Time::deltaTime() * speed * 3;
            _resource->transform().localScale = from + (to - from) * std::clamp(tb, 0.0f, 1.0f);
            co_await EndOfFrame{};
            if (!_resource) co_return;
            if (tb > 1) break;
        }
    }
}

}  // namespace ph
