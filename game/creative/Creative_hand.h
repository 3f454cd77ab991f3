#pragma once
#include "platform/core/Core.h"

namespace ph {

class Animator;
class Camera;
class ParticleSystem;

// The 3D hand of the scenes made for recording play: it follows the touch across the board at a
// fixed height, plays a press and a release pose, and can burst particles at the fingertip and
// leave a trail where the finger was lifted. It reads the touch itself and never takes it from
// the board.
class Creative_hand : public Component {
    PH_COMPONENT(Creative_hand)
  public:
    // The hand's animation controller (found on the object or below it before the first frame);
    // it receives "touchandhold" and "release".
    Ref<Animator> animator;
    // The hand graphic.
    Ref<GameObject> handobj;
    // The hand graphic's world height before the first frame (kept for the record).
    float handStartY = 0;
    // The pointer's world height before the first frame; it always moves at this height.
    float transformStartY = 0;
    // The camera through which the touch is projected onto the board.
    Ref<Camera> controlCam;
    // A touch is held.
    bool isTouched = false;
    // The pointer's depth in front of `controlCam`, worked out at every move.
    float cameraZDistance = 0;
    // A moving routine of the hand's; nothing here starts one.
    RoutineHandle moveHandCoro;
    // Play `touchEffect` on every press.
    bool withTouchEffect = false;
    // The fingertip burst; also what every trail is copied from.
    Ref<ParticleSystem> touchEffect;
    // Leave a trail for every press.
    bool withTouchTrail = false;
    // The trail of the touch being held; empty otherwise.
    Ref<ParticleSystem> currentTrail;

    template <class V>
    void fields(V& v) {
        v("animator", animator);
        v("handobj", handobj);
        v("handStartY", handStartY);
        v("transformStartY", transformStartY);
        v("controlCam", controlCam);
        v("isTouched", isTouched);
        v("cameraZDistance", cameraZDistance);
        v.Property("moveHandCoro", [this] { return !moveHandCoro.IsNull(); });
        v("withTouchEffect", withTouchEffect);
        v("touchEffect", touchEffect);
        v("withTouchTrail", withTouchTrail);
        v("currentTrail", currentTrail);
    }
    template <class M>
    static void methods(M& m) {
        m("MoveHand", &Creative_hand::MoveHand);
    }

    void Start() override;
    void Update() override;

    // Puts the pointer under the current touch, at its own height.
    void MoveHand();
    // Moves `targetTransfrom` to `targetPos` in `time` seconds, shrinking it on the way with
    // `withScaleZero`; a time of 0 or less puts it there at once.
    Routine MovePosCoro(Ref<Transform> targetTransfrom, Vector3 targetPos, float time,
                        bool withScaleZero);
};

}  // namespace ph
