#pragma once
#include <memory>

#include "game/GameTypes.h"
#include "game/passenger/GridManagerQueue.h"
#include "platform/core/Core.h"
#include "platform/visual/Animator.h"

namespace ph {

class PassengerManager;

// A coloured passenger: stands on a sort point, walks the tiles the player drew, and leaves the
// level through a gate of its own colour.
class PassengerControl : public Component {
    PH_COMPONENT(PassengerControl)
  public:
    float walkingSpeed = 6;                // along a drawn path, units a second
    float turningSpeed = 20;               // while walking, radians a second
    ColorType color = ColorType::Blue;     // the passenger's colour
    int currentPointIndex = 0;             // the walk point being approached
    Vector3 currentTargetPos{0, 0, 0};     // that point's x and z, on the ground
    std::shared_ptr<TileList> WalkPoints;  // the drawing being walked (shared with the floor)
    bool isWalking = false;                // walking a drawn path
    Ref<Animator> animator;                // "Walk" and "Idle_1"
    Ref<GridManagerQueue> gridManager;     // found at creation
    Ref<::ph::PassengerManager> passengerManager;  // found at creation

    template <class V>
    void fields(V& v) {
        v("walkingSpeed", walkingSpeed);
        v("turningSpeed", turningSpeed);
        v("color", color);
        v("currentPointIndex", currentPointIndex);
        v("currentTargetPos", currentTargetPos);
        v.Property("WalkPoints", [this] { return WalkPoints ? *WalkPoints : TileList{}; });
        v("isWalking", isWalking);
        v("animator", animator);
        v("gridManager", gridManager);
        v("passengerManager", passengerManager);
    }
    template <class M>
    static void methods(M& m) {
        m("SetNewPoint", &PassengerControl::SetNewPoint);
        m("WalkToPoint", &PassengerControl::WalkToPoint);
        m("IncreaseIndex", &PassengerControl::IncreaseIndex);
        m("CompleteWalking", &PassengerControl::CompleteWalking);
        m("Passed", &PassengerControl::Passed);
    }

    void Awake() override;
    void Update() override;

    // Walks the given tiles, in order (the list is shared, not copied).
    void StartWalking(std::shared_ptr<TileList> points);
    // Heads for walk point currentPointIndex.
    void SetNewPoint();
    // One frame of walking: a step towards the target and a turn towards it.
    void WalkToPoint();
    // The target is reached: on to the next point, or the walk is over.
    void IncreaseIndex();
    // Stands again and hands back to the floor controller.
    void CompleteWalking();
    // Leaves through the gate: 10 units straight ahead, then gone.
    void Passed();
    // Moves `targetObj` to `targetPos` at `moveSpeed` units a second, then destroys it.
    Routine MoveConstantSpeedCoro(Ref<GameObject> targetObj, Vector3 targetPos, float moveSpeed);
    // Moves `targetObj` to `targetPos` over `duration` seconds.
    Routine MoveByTimeCoro(Ref<GameObject> targetObj, Vector3 targetPos, float duration);
};

}  // namespace ph
