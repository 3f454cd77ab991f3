#pragma once
// The rules of the passenger mode, written once: the floor controller, the queues and their
// places call these where they decide what a touch, a close-up or a head test does, and the
// solver (PassengerSolver.h) plays the same rules on compact positions.
#include <cstddef>
#include <utility>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Math.h"

namespace ph {

// Whether two tiles are neighbours for a drawing: their distance is exactly the pitch. Exact on
// purpose: orthogonal neighbours of whole-number layouts come out exactly at the pitch, diagonal
// ones never do.
bool TilesAreNeighbours(const Vector3& a, const Vector3& b, float width);

// Whether a drawing may take a tile as its next one: a neighbour of its end, walkable, not yet
// painted, and either bare or a free place.
bool MayDrawOnto(bool neighbour, bool walkable, bool painted, bool hasPoint, bool pointFree);

// Whether a touch on a place picks its passenger up: it is movable and someone stands there.
bool MayPickUp(bool movable, bool used);

// What a place's check does with what stands on it.
enum class PointOutcome {
    CloseUp,  // the place is free: its queue closes up
    Stay,     // a passenger stands on a place that lets nobody out
    Shut,     // a passenger of another colour stands at a gate: it shuts
    Pass,     // a passenger of the gate's colour: it leaves and its queue closes up
};
PointOutcome PointCheckOutcome(bool used, bool isOutput, ColorType passenger, ColorType gate);

// One move of a close-up: the passenger on place `from` goes up to the free place `to`.
struct CloseUpMove {
    size_t from = 0;
    size_t to = 0;
};
// The moves that close a queue up, given which of its places (head first) are taken: each free
// place takes the nearest passenger behind it, in one pass from the head, so the passengers end
// packed at the head in the order they stood.
std::vector<CloseUpMove> CloseUpMoves(std::vector<bool> used);

}  // namespace ph
