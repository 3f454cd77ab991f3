#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace ph {

// The part of a unit square (0..1 on both axes, y up) a filled image shows, as a convex fan of
// points: the first is the fan's middle for Radial360, and for Horizontal and Vertical the four
// corners of the kept rectangle. Empty when nothing shows.
std::vector<Vector2> FillShape(FillMethod method, int fillOrigin, bool clockwise, float amount);

// The x or y stops of a sliced picture along one side: picture length `size`, borders `a` and
// `b` (in the same unit) shrunk together when they do not fit. Gives 4 positions 0, a, size-b,
// size.
std::vector<float> SliceStops(float size, float a, float b);

}  // namespace ph
