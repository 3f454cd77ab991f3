#pragma once

namespace ph {

// Size of the game's drawing surface in pixels; the backend or the runner sets it.
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace ph
