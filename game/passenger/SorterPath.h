#pragma once
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"

namespace ph {

class SortPoint;

// A queue of places where passengers stand, element 0 its head. When a place becomes free the
// queue closes up towards the head; when the moves end, the head is tested (an output point lets
// a passenger of its colour out, which closes the queue up again).
class SorterPath : public Component {
    PH_COMPONENT(SorterPath)
  public:
    std::vector<Ref<SortPoint>> sortPoints;     // the places in order, the head first
    int actionCount = 0;                        // close-up moves still running
    Direction direction = Direction::Backward;  // the way the queue faces

    template <class V>
    void fields(V& v) {
        v("sortPoints", sortPoints);
        v("actionCount", actionCount);
        v("direction", direction);
    }
    template <class M>
    static void methods(M& m) {
        m("AddPoints", &SorterPath::AddPoints);
        m("PathUpdated", &SorterPath::PathUpdated);
        m("EmptyPointCheck", &SorterPath::EmptyPointCheck);
    }

    void Awake() override;

    // Takes the sort points among the object's direct children, in child order, as the queue.
    void AddPoints();
    // Closes up the queue: each free place takes the nearest passenger behind it.
    void SortPointMoved(SortPoint* movedPoint);
    // Moves one passenger up the queue to `tarPos` at `moveSpeed` units a second.
    Routine MovePassengerCoro(Ref<GameObject> Passenger, Vector3 tarPos, float moveSpeed);
    // The head test of the queue's first place.
    void PathUpdated();
    // Runs the point check of the first free place, if any.
    void EmptyPointCheck();
    // Whether a close-up of this queue is moving `passenger` (it cannot be picked up meanwhile).
    bool IsMoving(const GameObject* passenger) const;

  private:
    std::vector<Ref<GameObject>> moving_;  // passengers on their way up the queue
};

}  // namespace ph
