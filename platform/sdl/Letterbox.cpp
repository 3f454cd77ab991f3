/*
 * Fits the game's picture into the window and converts points between the two, flipping y on the
 * way.
 */
#include "platform/sdl/Letterbox.h"

#include <cmath>

namespace ph {

PixelRect GameViewport(int w, int h, float maxAspect) {
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    if (maxAspect <= 0 || float(w) <= float(h) * maxAspect) return {0, 0, w, h};
    // A 1920 x 1080 drawable at 0.75 gives a width of 810, starting at x = 555.
    int gw = int(std::lround(float(h) * maxAspect));
    return {(w - gw) / 2, 0, gw, h};
}

Vector2 WindowToGame(Vector2 p, float density, int drawableHeight, const PixelRect& viewport) {
    float x = p.x * density, yDown = p.y * density;
    float yUp = float(drawableHeight) - yDown;
    return {x - float(viewport.x), yUp - float(viewport.y)};
}

Vector2 GameToWindow(Vector2 p, float density, int drawableHeight, const PixelRect& viewport) {
    float d = density > 0 ? density : 1;
    float x = p.x + float(viewport.x), yUp = p.y + float(viewport.y);
    return {x / d, (float(drawableHeight) - yUp) / d};
}

}  // namespace ph
