/*
 * Offsets the camera at random around a saved rest position until a countdown ends, then restores
 * that position and disables the component.
 */
#include "game/characters/CameraShake.h"

#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(CameraShake)

void CameraShake::Awake() {
    if (!camTransform)
        if (Camera* cam = Camera::main()) camTransform = &cam->transform();
}

void CameraShake::OnEnable() {
    originalPos = camTransform->localPosition;
    shakeDuration = 0.1f;
}

void CameraShake::Update() {
    if (shakeDuration > 0) {
        // Starting from originalPos rather than the current position keeps the offsets from adding
        // up.
        camTransform->localPosition = originalPos + Random::insideUnitSphere() * shakeAmount;
        shakeDuration -= Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->localPosition = originalPos;
        enabled = false;
    }
}

}  // namespace ph
