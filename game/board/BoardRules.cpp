#include "game/board/BoardRules.h"

namespace ph {

GridDirection Opposite(GridDirection d) {
    using D = GridDirection;
    // Indexed by the direction's value: None, Forward, Backward, Left, Right, ForwardLeft,
    // ForwardRight, BackwardLeft, BackwardRight.
    static const D opposite[9] = {D::None,         D::Backward,     D::Forward,
                                  D::Right,        D::Left,         D::BackwardRight,
                                  D::BackwardLeft, D::ForwardRight, D::ForwardLeft};
    int v = static_cast<int>(d);
    return v >= 0 && v < 9 ? opposite[v] : D::None;
}

// The distance of two cells, rounded to two decimals with halves going to the even digit.
static float RoundedDistance(const Vector3& a, const Vector3& b) {
    float d = math::Distance(a, b);
    return static_cast<float>(math::RoundHalfEven(static_cast<double>(d * 100.0f))) / 100.0f;
}

GridDirection NeighbourDirection(const Vector3& own, const Vector3& p, float width) {
    float r = RoundedDistance(own, p);
    if (r <= 0 || r >= 2 * width) return GridDirection::None;
    if (math::Approximately(r, width)) {
        if (p.z > own.z) return GridDirection::Forward;
        if (p.z < own.z) return GridDirection::Backward;
        if (p.x < own.x) return GridDirection::Left;
        if (p.x > own.x) return GridDirection::Right;
        return GridDirection::None;
    }
    if (math::Approximately(r, 1.41f)) {
        if (p.z > own.z)
            return p.x < own.x ? GridDirection::ForwardLeft : GridDirection::ForwardRight;
        if (p.z < own.z)
            return p.x < own.x ? GridDirection::BackwardLeft : GridDirection::BackwardRight;
    }
    return GridDirection::None;
}

}  // namespace ph
