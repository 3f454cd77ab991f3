/*
 * Runs one place of a queue. Awake creates the passenger, gate and input marker the place is
 * configured with, and PointCheck later decides what happens to whoever stands there, telling
 * sorterPath when the place is free so that the queue can close up. PointAssign and PointEmpty
 * change the passenger and the status together and switch the marker of an input place to match.
 */
#include "game/passenger/SortPoint.h"

#include "game/passenger/OutputGateControl.h"
#include "game/passenger/PassengerControl.h"
#include "game/passenger/PassengerManager.h"
#include "game/passenger/PassengerRules.h"
#include "game/passenger/SorterPath.h"

namespace ph {

PH_DEFINE_COMPONENT(SortPoint)

namespace {

// The yaw of things that face `direction`; None faces no way at all (no rotation).
float FacingYaw(Direction direction) {
    switch (direction) {
        case Direction::Forward:
            return 0;
        case Direction::Backward:
            return 180;
        case Direction::Left:
            return 270;
        case Direction::Right:
            return 90;
        default:
            return 0;
    }
}

// A gate stands upright ahead of the head of its queue: its turn about x and its place relative
// to the point, by the queue's facing.
float GateTilt(Direction direction) {
    switch (direction) {
        case Direction::Forward:
            return 270;
        case Direction::Backward:
            return 90;
        case Direction::Left:
            return 180;
        // Right gets its 0 here, together with None.
        default:
            return 0;
    }
}
Vector3 GateOffset(Direction direction) {
    switch (direction) {
        case Direction::Forward:
            return {0, 0.5f, 2.5f};
        case Direction::Backward:
            return {0, 0.5f, -2.5f};
        case Direction::Left:
            return {-2.5f, 0.5f, 0};
        case Direction::Right:
            return {2.5f, 0.5f, 0};
        default:
            return {0, 0.5f, 0};
    }
}

// The template at `index` of a per-colour list; logs what is missing instead of failing later.
const GameObject* Pick(const std::vector<TemplateRef<GameObject>>& list, ColorType color,
                       const char* what, const GameObject& point) {
    // The colour's number is the index, so the lists must follow the order of ColorType. An empty
    // entry counts as missing, just like an index past the end.
    size_t i = static_cast<size_t>(color);
    if (i < list.size() && list[i]) return list[i].get();
    Log::Error("SortPoint '" + point.name + "': no " + what + " template for " + EnumName(color));
    return nullptr;
}

}  // namespace

// The elements are made here because the check in Start needs the passenger and the gate to exist.
// A manager that is already set is kept, and the search runs only without one.
void SortPoint::Awake() {
    if (!PassengerManager) PassengerManager = FindObjectOfType<::ph::PassengerManager>();
    SetInitalElements();
}

void SortPoint::Start() {
    // A passenger who starts at a gate of its own colour leaves right away through this check;
    // places without a gate wait until something else calls it.
    if (isOutput) PointCheck();
}

void SortPoint::SetInitalElements() {
    // Without a queue the direction is None: things get no turn, and a gate sits half a unit above
    // the point instead of ahead of it.
    const Direction direction = sorterPath ? sorterPath->direction : Direction::None;
    const Quaternion facing = math::Euler(0, FacingYaw(direction), 0);
    // Starts as empty and becomes used only once a passenger has really been created, so a missing
    // template leaves a free place rather than a used one with nobody on it.
    sortPointStatus = SortPointStatus::Empty;
    if (withInitalPassenger && PassengerManager) {
        if (const GameObject* t = Pick(PassengerManager->PassengersSet, InitalPassengerColor,
                                       "passenger", gameObject())) {
            GameObject* passenger = Instantiate(*t, &PassengerManager->transform());
            // The passenger hangs under the manager's object, so it is given this point's position
            // explicitly; the gate and the marker are children of the point and get local offsets.
            passenger->transform().SetPosition(transform().position());
            passenger->transform().SetRotation(facing);
            currentPassenger = passenger;
            sortPointStatus = SortPointStatus::Used;
        }
    }
    if (isOutput && PassengerManager) {
        if (const GameObject* t =
                Pick(PassengerManager->OutputGateSet, OutputColor, "gate", gameObject())) {
            GameObject* gate = Instantiate(*t, &transform());
            gate->transform().SetRotation(math::Euler(GateTilt(direction), 0, 0));
            gate->transform().localPosition = GateOffset(direction);
            OutputGate = gate;
        }
    }
    if (isInput && PassengerManager && PassengerManager->InputPointerObj) {
        GameObject* marker = Instantiate(*PassengerManager->InputPointerObj, &transform());
        marker->transform().localPosition = {0, 0, 0};
        marker->transform().SetRotation(facing);
        InputPointer = marker;
    }
}

void SortPoint::PointCheck() {
    PassengerControl* passenger =
        currentPassenger ? currentPassenger->GetComponent<PassengerControl>() : nullptr;
    const bool used = sortPointStatus == SortPointStatus::Used;
    // A place marked used with nobody on it has nobody to test.
    if (used && isOutput && !passenger) return;
    OutputGateControl* gate = OutputGate ? OutputGate->GetComponent<OutputGateControl>() : nullptr;
    // Where no passenger is found, OutputColor fills the argument. By now that leaves a free place
    // or one without a gate, and both are decided before the colours are compared.
    switch (PointCheckOutcome(used, isOutput, passenger ? passenger->color : OutputColor,
                              OutputColor)) {
        case PointOutcome::CloseUp:
            if (sorterPath) sorterPath->SortPointMoved(this);
            return;
        case PointOutcome::Stay:
            return;
        case PointOutcome::Shut:
            if (gate) gate->Close();
            return;
        case PointOutcome::Pass:
            if (gate) gate->Open();
            // The order matters from here on: PassengerPassed still needs currentPassenger, so
            // that is cleared after it, and the queue is told last, when the place already reads
            // as empty.
            sortPointStatus = SortPointStatus::Empty;
            PassengerPassed();
            currentPassenger = nullptr;
            if (sorterPath) sorterPath->SortPointMoved(this);
            return;
    }
}

void SortPoint::PointAssign(GameObject* passenger) {
    currentPassenger = passenger;
    sortPointStatus = SortPointStatus::Used;
    // The marker is switched off rather than destroyed, so PointEmpty can show it again.
    if (isInput && InputPointer) InputPointer->SetActive(false);
}

void SortPoint::PointEmpty() {
    currentPassenger = nullptr;
    sortPointStatus = SortPointStatus::Empty;
    if (isInput && InputPointer) InputPointer->SetActive(true);
}

void SortPoint::PassengerPassed() {
    if (!currentPassenger) return;
    if (auto* passenger = currentPassenger->GetComponent<PassengerControl>()) passenger->Passed();
}

}  // namespace ph
