#pragma once
#include "platform/core/Core.h"

namespace ph {

// Jitters the camera for a tenth of a second each time it is enabled, then disables itself.
class CameraShake : public Component {
    PH_COMPONENT(CameraShake)
  public:
    Ref<Transform> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vector3 originalPos{0, 0, 0};
    bool isShaking = false;

    template <class V>
    void fields(V& v) {
        v("camTransform", camTransform);
        v("shakeDuration", shakeDuration);
        v("shakeAmount", shakeAmount);
        v("decreaseFactor", decreaseFactor);
        v("originalPos", originalPos);
        v("isShaking", isShaking);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace ph
