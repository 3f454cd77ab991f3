/*
 * Closes up a queue of places and tests its head once the walking has ended. The places are
 * gathered from the object's children on Awake. A close-up hands passengers from place to place at
 * once, while one coroutine per passenger walks the figure after it. The coroutines share
 * actionCount, and the one that brings it down to zero runs the head's point check, which can
 * start the next round.
 */
#include "game/passenger/SorterPath.h"

#include <algorithm>
#include <limits>

#include "game/passenger/PassengerControl.h"
#include "game/passenger/PassengerRules.h"
#include "game/passenger/SortPoint.h"
#include "platform/visual/Animator.h"

namespace ph {

PH_DEFINE_COMPONENT(SorterPath)

namespace {
void Trigger(GameObject& passenger, const char* trigger) {
    auto* control = passenger.GetComponent<PassengerControl>();
    if (control && control->animator) control->animator->SetTrigger(trigger);
}
}  // namespace

void SorterPath::Awake() {
    AddPoints();
}

void SorterPath::AddPoints() {
    for (Transform* child : transform().children()) {
        SortPoint* point = child->GetComponent<SortPoint>();
        if (!point) continue;
        point->sorterPath = this;
        sortPoints.emplace_back(point);
    }
}

void SorterPath::SortPointMoved(SortPoint* /*movedPoint*/) {
    std::vector<bool> used;
    // A place that no longer exists counts as not used.
    for (const Ref<SortPoint>& point : sortPoints)
        used.push_back(point && point->sortPointStatus == SortPointStatus::Used);
    for (const CloseUpMove& move : CloseUpMoves(std::move(used))) {
        SortPoint* free = sortPoints[move.to].get();
        SortPoint* behind = sortPoints[move.from].get();
        if (!free) continue;  // a place gone with its scene takes nobody
        Ref<GameObject> passenger = behind->currentPassenger;
        free->currentPassenger = passenger;
        behind->PointEmpty();
        // Used from now on, though the passenger is still walking, so a close-up begun meanwhile
        // does not see the place as free.
        free->sortPointStatus = SortPointStatus::Used;
        if (passenger) {  // a place marked used with nobody on it has nobody to move
            ++actionCount;
            StartCoroutine(MovePassengerCoro(passenger, free->transform().position(), 6));
        }
    }
}

Routine SorterPath::MovePassengerCoro(Ref<GameObject> Passenger, Vector3 tarPos, float moveSpeed) {
    Trigger(*Passenger, "Walk");
    moving_.push_back(Passenger);
    const Vector3 start = Passenger->transform().position();
    const float dist = math::Distance(start, tarPos);
    // Share of the way covered per physics step: 3 units at speed 6 with a 0.02 s step gives 0.04,
    // about 25 steps. A zero distance gives infinity, which the clamp turns into arrival on the
    // first step.
    const float step = dist > 0 ? moveSpeed / dist * Time::fixedDeltaTime()
                                : std::numeric_limits<float>::infinity();
    float t = 0;
    do {
        t += step;
        Passenger->transform().SetPosition(start + (tarPos - start) * std::clamp(t, 0.0f, 1.0f));
        co_await NextPhysicsStep{};
        if (!Passenger) co_return;  // the passenger went with its scene
    } while (t <= 1);
    if (auto it = std::find(moving_.begin(), moving_.end(), Passenger); it != moving_.end())
        moving_.erase(it);
    Passenger->transform().SetPosition(tarPos);
    Trigger(*Passenger, "Idle_1");
    // Overlapping close-ups add to the same count, so the head waits for all of them.
    if (--actionCount <= 0) PathUpdated();
}

void SorterPath::PathUpdated() {
    if (sortPoints.empty() || !sortPoints[0]) return;
    sortPoints[0]->PointCheck();
}

bool SorterPath::IsMoving(const GameObject* passenger) const {
    return passenger && std::any_of(moving_.begin(), moving_.end(),
                                    [&](const Ref<GameObject>& m) { return m.get() == passenger; });
}

void SorterPath::EmptyPointCheck() {
    for (const Ref<SortPoint>& point : sortPoints) {
        if (point && point->sortPointStatus == SortPointStatus::Empty) {
            point->PointCheck();
            // Only the free place nearest the head is checked.
            return;
        }
    }
}

}  // namespace ph
