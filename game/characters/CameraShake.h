#pragma once
#include "platform/core/Core.h"

namespace ph {

// Jitters the camera for a tenth of a second each time it is enabled, then disables itself.
class CameraShake : public Component {
    PH_COMPONENT(CameraShake)
  public:
    Ref<Transform> camTransform;   // what is shaken (its local position); empty: the main camera
    float shakeDuration = 0;       // seconds of shake left; 0.1 each time the component is enabled
    float shakeAmount = 0.7f;      // the radius of the random offset
    float decreaseFactor = 1;      // seconds of shake used up per second of game time
    Vector3 originalPos{0, 0, 0};  // the local position before the shake, put back at its end
    bool isShaking = false;        // kept for authored content; nothing reads it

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
