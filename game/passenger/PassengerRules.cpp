/*
 * Pure decisions over plain values, plus a planner that turns a queue's taken flags into an
 * ordered list of moves; nothing here keeps state between calls.
 */
#include "game/passenger/PassengerRules.h"

namespace ph {

bool TilesAreNeighbours(const Vector3& a, const Vector3& b, float width) {
    return math::Distance(a, b) == width;
}

bool MayDrawOnto(bool neighbour, bool walkable, bool painted, bool hasPoint, bool pointFree) {
    return neighbour && walkable && !painted && (!hasPoint || pointFree);
}

bool MayPickUp(bool movable, bool used) {
    return movable && used;
}

PointOutcome PointCheckOutcome(bool used, bool isOutput, ColorType passenger, ColorType gate) {
    if (!used) return PointOutcome::CloseUp;
    if (!isOutput) return PointOutcome::Stay;
    return passenger == gate ? PointOutcome::Pass : PointOutcome::Shut;
}

std::vector<CloseUpMove> CloseUpMoves(std::vector<bool> used) {
    std::vector<CloseUpMove> moves;
    const size_t n = used.size();
    for (size_t i = 0; i < n; ++i) {
        if (used[i]) continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (!used[j]) continue;
            // The flags change as the moves are planned, so a place vacated here can be filled by
            // a later round: free, taken, taken gives 1 to 0, then 2 to 1.
            moves.push_back({j, i});
            used[j] = false;
            used[i] = true;
            break;
        }
    }
    return moves;
}

}  // namespace ph
