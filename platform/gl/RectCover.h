#pragma once
#include <vector>

#include "platform/gl/PixelRect.h"

namespace ph {

// Rectangles that cover exactly the pixels of `rects` together, each pixel once: a pass that
// runs over every pixel near several overlapping shapes then pays for each pixel only once.
std::vector<PixelRect> DisjointCover(const std::vector<PixelRect>& rects);

}  // namespace ph
