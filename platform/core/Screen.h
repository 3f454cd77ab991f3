#pragma once

namespace ph {

// The edges of the game's drawing surface that a notch, rounded corners or the system's bars
// hide, in pixels. Nothing the player must see or touch belongs there.
struct SafeInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool operator==(const SafeInsets&) const = default;
};

// Size of the game's drawing surface in pixels; the backend or the runner sets it.
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // The hidden edges (none unless the page, the device or a script says so); negative values
    // read as 0.
    static SafeInsets safeInsets();
    static void SetSafeInsets(SafeInsets insets);
};

}  // namespace ph
