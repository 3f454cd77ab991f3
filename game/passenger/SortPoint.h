#pragma once
#include "game/GameTypes.h"
#include "platform/core/Core.h"

namespace ph {

class PassengerManager;
class SorterPath;

// One place of a queue: whether a passenger stands here, and what kind of place it is (input,
// output with a gate, movable, fixed). Lives on layer "SortPoint" so the tile under it finds it.
class SortPoint : public Component {
    PH_COMPONENT(SortPoint)
  public:
    SortPointStatus sortPointStatus = SortPointStatus::Empty;  // a passenger stands here
    bool isMovable = false;                        // its passenger may be picked up by the player
    Ref<::ph::PassengerManager> PassengerManager;  // templates; found at creation when not set
    Ref<SorterPath> sorterPath;                    // the owning queue, set by the path
    bool isInput = false;                          // routed passengers join the queue here
    bool isOutput = false;                         // passengers of OutputColor leave here
    ColorType OutputColor = ColorType::Blue;       // the colour that may pass an output point
    Ref<GameObject> OutputGate;                    // the gate spawned for an output point
    Ref<GameObject> InputPointer;                  // the marker spawned for an input point
    bool withInitalPassenger = false;              // a passenger stands here when the level starts
    ColorType InitalPassengerColor = ColorType::Blue;  // that passenger's colour
    Ref<GameObject> currentPassenger;                  // the passenger standing here, or none

    template <class V>
    void fields(V& v) {
        v("sortPointStatus", sortPointStatus);
        v("isMovable", isMovable);
        v("PassengerManager", PassengerManager);
        v("sorterPath", sorterPath);
        v("isInput", isInput);
        v("isOutput", isOutput);
        v("OutputColor", OutputColor);
        v("OutputGate", OutputGate);
        v("InputPointer", InputPointer);
        v("withInitalPassenger", withInitalPassenger);
        v("InitalPassengerColor", InitalPassengerColor);
        v("currentPassenger", currentPassenger);
    }
    template <class M>
    static void methods(M& m) {
        m("SetInitalElements", &SortPoint::SetInitalElements);
        m("PointCheck", &SortPoint::PointCheck);
        m("PointEmpty", &SortPoint::PointEmpty);
        m("PassengerPassed", &SortPoint::PassengerPassed);
    }

    void Awake() override;
    void Start() override;

    // Faces the point's passenger, gate and input marker the way its queue faces.
    void SetInitalElements();
    // The head test: an empty point closes up its queue; a passenger of the output's colour
    // passes through the opening gate; one of another colour shuts it.
    void PointCheck();
    // A passenger now stands here.
    void PointAssign(GameObject* passenger);
    // Nobody stands here any more.
    void PointEmpty();
    // Sends the passenger standing here out through the gate.
    void PassengerPassed();
};

}  // namespace ph
