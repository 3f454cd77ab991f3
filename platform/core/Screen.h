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

// The widest the game's picture is shown (width / height): Pairhop is a portrait game, so a window
// wider than this (a desktop in landscape, a browser tab) shows it centred between bars.
inline constexpr float kMaxGameAspect = 3.0f / 4.0f;

// The width of the game's picture in a window of `windowWidth` x `windowHeight` pixels: all of
// it when it is no wider than `maxAspect` (0 or less: no limit), else the centred part that is.
int GamePictureWidth(int windowWidth, int windowHeight, float maxAspect = kMaxGameAspect);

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
