/*
 * Moves a pointer with the touch and plays its press and release feedback. Start records the
 * heights, and Update then switches between held and free through isTouched, calling MoveHand in
 * both states, so the pointer also follows when nothing is pressed. MovePosCoro stands apart and
 * moves whatever transform it is given.
 */
#include "game/creative/Creative_hand.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/visual/Animator.h"
#include "platform/visual/Camera.h"
#include "platform/visual/ParticleSystem.h"

namespace ph {

PH_DEFINE_COMPONENT(Creative_hand)

void Creative_hand::Start() {
    animator = GetComponentInChildren<Animator>();
    if (handobj) handStartY = handobj->transform().position().y;
    transformStartY = transform().position().y;
}

// A press or a release takes the whole frame: the pointer moves in none of those frames.
void Creative_hand::Update() {
    if (isTouched) {
        if (Input::GetMouseButtonUp(0)) {
            if (animator) animator->SetTrigger("release");
            if (withTouchTrail) {
                // The trail stays where the finger was lifted; it is never destroyed here.
                if (currentTrail) currentTrail->transform().SetParent(transform().parent(), true);
                // Dropping the handle leaves the old trail alone when the next press makes its
                // own.
                currentTrail = nullptr;
            }
            isTouched = false;
            return;
        }
        MoveHand();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        isTouched = true;
        if (animator) animator->SetTrigger("touchandhold");
        if (withTouchTrail && touchEffect) {
            Transform& source = touchEffect->transform();
            GameObject* trail = Instantiate(touchEffect->gameObject(), source.parent());
            trail->transform().SetPosition(source.position());
            trail->SetActive(true);
            currentTrail = trail->GetComponent<ParticleSystem>();
        }
        if (withTouchEffect && touchEffect) touchEffect->Play();
        return;
    }
    MoveHand();
}

void Creative_hand::MoveHand() {
    if (!controlCam) return;
    // The depth is measured afresh at each move because it can change as the pointer travels;
    // ScreenToWorldPoint needs it to place the touch at that distance.
    cameraZDistance = controlCam->WorldToScreenPoint(transform().position()).z;
    Vector3 touch = Input::mousePosition();
    Vector3 w = controlCam->ScreenToWorldPoint(Vector3(touch.x, touch.y, cameraZDistance));
    // Only x and z follow the touch, which keeps the height fixed.
    transform().SetPosition(Vector3(w.x, transformStartY, w.z));
}

// The target is held by handle: one destroyed on the way ends the move quietly.
Routine Creative_hand::MovePosCoro(Ref<Transform> targetTransfrom, Vector3 targetPos, float time,
                                   bool withScaleZero) {
    if (!targetTransfrom) co_return;
    Vector3 start = targetTransfrom->position();
    Vector3 startScale = targetTransfrom->localScale;
    float elapsed = 0;
    for (;;) {
        // Testing this before the division below also keeps a time of 0 from being divided by.
        if (elapsed >= time) {
            targetTransfrom->SetPosition(targetPos);
            co_return;
        }
        // With a time of 2 and 0.5 elapsed, u is 0.25: a quarter of the way, at 75% of the
        // starting scale when shrinking.
        float u = std::clamp(elapsed / time, 0.0f, 1.0f);
        targetTransfrom->SetPosition(start + (targetPos - start) * u);
        if (withScaleZero) targetTransfrom->localScale = startScale * (1 - u);
        elapsed += Time::deltaTime();
        co_await NextFrame{};
        if (!targetTransfrom) co_return;
    }
}

}  // namespace ph
