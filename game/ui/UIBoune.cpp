/*
 * Picks one scale effect each time the element is enabled and runs it as a coroutine. The pop-in
 * hands over to BouneEffect after a rest, while the other two loop from the start. The loops swing
 * around startScale, so Awake must record it before OnEnable zeroes the scale.
 */
#include "game/ui/UIBoune.h"

#include "game/ui/UiScaleLeg.h"

namespace ph {

PH_DEFINE_COMPONENT(UIBoune)

namespace {
// The squash-and-stretch shapes, absolute local scales.
const Vector3 kStretch(0.9f, 1.2f, 0.9f);
const Vector3 kSquash(1.1f, 0.9f, 1.1f);
const Vector3 kBreathe(1.1f, 1.1f, 1.1f);
}  // namespace

void UIBoune::Awake() {
    startScale = transform().localScale;
}

void UIBoune::OnEnable() {
    transform().localScale = Vector3(0);
    if (stableBiggerSmaller) {
        StartCoroutine(StableBiggerSmallerEffect(1.5f, &gameObject()));
    } else if (!keepBounding) {
        Appear();
    } else {
        StartCoroutine(KeepBouneEffect(3.5f, &gameObject()));
        if (lightRay) lightRay->SetActive(true);
    }
}

void UIBoune::OnDisable() {
    Restore();
}

void UIBoune::Restore() {
    // Effects stop before the scale is reset, or a running leg could overwrite it on its next
    // frame.
    StopAllCoroutines();
    if (lightRay) lightRay->SetActive(false);
    transform().localScale = Vector3(1);
}

void UIBoune::Appear() {
    StartCoroutine(AppearEffect(2, &gameObject()));
}

void UIBoune::Stop() {
    Restore();
    enabled = false;
}

Routine UIBoune::AppearEffect(float speed, Ref<GameObject> _resource) {
    const float rate = speed * 3;
    // Starts from the current scale, which OnEnable has just set to zero, so the element grows out
    // of nothing.
    co_await UiScaleLeg(_resource, kStretch, rate);
    co_await UiScaleLeg(_resource, kSquash, rate);
    co_await UiScaleLeg(_resource, Vector3(1), rate);
    co_await Seconds{3};
    if (_resource) StartCoroutine(BouneEffect(2.5f, &gameObject()));
}

Routine UIBoune::DoubleSquash(float speed, Ref<GameObject> _resource) {
    for (int i = 0; i < 2; ++i) {
        // Both ends are given, so each squash starts from the same shape and errors cannot build
        // up. At speed 2.5 a leg lasts about 0.4 s and the four legs about 1.6 s.
        co_await UiScaleLeg(_resource, startScale, kStretch, speed);
        co_await UiScaleLeg(_resource, kStretch, startScale, speed);
    }
}

Routine UIBoune::BouneEffect(float speed, Ref<GameObject> _resource) {
    while (_resource) {
        co_await DoubleSquash(speed, _resource);
        co_await Seconds{3};
    }
}

Routine UIBoune::KeepBouneEffect(float speed, Ref<GameObject> _resource) {
    // Needs no wait of its own: a leg waits at least one frame while the target lives, and the
    // loop ends once it is gone.
    while (_resource)
        co_await DoubleSquash(speed, _resource);
}

Routine UIBoune::StableBiggerSmallerEffect(float speed, Ref<GameObject> _resource) {
    while (_resource) {
        co_await UiScaleLeg(_resource, startScale, kBreathe, speed);
        co_await UiScaleLeg(_resource, kBreathe, startScale, speed);
    }
}

}  // namespace ph
