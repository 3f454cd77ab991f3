#pragma once

namespace ph {

// A pixel rectangle (x, y from the bottom-left, width, height): where the game sits in the
// window, what an object covers on screen.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace ph
