#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace ph {

class LineRenderer;
struct ViewState;

// A point of a ribbon's outline: the two edges at one point of the line.
struct RibbonEdge {
    Vector3 left, right;
    Color color;
    float along;  // 0 at the start, 1 at the end (texture u)
};

// Turns a line's world points into a flat band facing the camera: at each point the band is as
// wide as the width runs from start to end (by length along the line), turned about the line so
// the camera sees it face-on, and mitred at corners (up to twice the width) so it keeps its width
// round bends. `loop` joins the last point back to the first. Fewer than two distinct points give
// nothing.
std::vector<RibbonEdge> BuildRibbon(const std::vector<Vector3>& points, bool loop, float startWidth,
                                    float endWidth, const Color& startColor, const Color& endColor,
                                    const ViewState& view);

}  // namespace ph
