/*
 * Each time the object is enabled, it shows one random emoji, bounces into view, waits, shrinks
 * away and disables itself, ready to be enabled again.
 */
#include "game/ui/HardLevelObjControl.h"

namespace ph {

PH_DEFINE_COMPONENT(HardLevelObjControl)

void HardLevelObjControl::OnEnable() {
    SetEffect();
}

void HardLevelObjControl::SetEffect() {
    int k = Random::Range(0, static_cast<int>(Emojis.size()));
    for (size_t i = 0; i < Emojis.size(); ++i)
        if (GameObject* emoji = Emojis[i].get()) emoji->SetActive(static_cast<int>(i) == k);
    Appear();
}

void HardLevelObjControl::Appear() {
    StartCoroutine(AppearEffect(2, &gameObject()));
}

Routine HardLevelObjControl::ScaleLeg(float speed, Ref<GameObject> target, Vector3 to) {
    if (!target) co_return;
    // Read when the leg starts, so each leg carries on from the scale the last one reached.
    Vector3 from = target->transform().localScale;
    float t = 0;
    do {
        // At speed 2, t grows by 6 a second, so a leg lasts about a sixth of a second.
        t += Time::deltaTime() * speed * 3;
        target->transform().localScale = math::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
        co_await EndOfFrame{};
        if (!target) co_return;
    } while (t <= 1);
}

Routine HardLevelObjControl::AppearEffect(float speed, Ref<GameObject> _resource) {
    // Stretches tall, squashes wide, then settles at normal size. After an earlier run the scale
    // is still 0, so the object grows from nothing.
    co_await ScaleLeg(speed, _resource, Vector3(0.9f, 1.2f, 0.9f));
    co_await ScaleLeg(speed, _resource, Vector3(1.1f, 0.9f, 1.1f));
    co_await ScaleLeg(speed, _resource, Vector3(1, 1, 1));
    co_await Seconds{2};
    co_await ScaleLeg(speed, _resource, Vector3(0));
    gameObject().SetActive(false);
}

}  // namespace ph
