/*
 * Places the game's picture in the window and converts positions between the two. GameViewport
 * yields the rectangle that the other functions take as their `viewport`. They share one
 * convention: the viewport counts up from the bottom, while window points and image rows count
 * down from the top.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace ph {

PixelRect GameViewport(int w, int h, float maxAspect) {
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    const int gw = GamePictureWidth(w, h, maxAspect);
    // A 600 pixel picture in a 1000 pixel drawable starts at x 200; an odd remainder leaves its
    // extra pixel on the right.
    return {(w - gw) / 2, 0, gw, h};
}

std::vector<unsigned char> PictureInWindow(const std::vector<unsigned char>& picture, int w, int h,
                                           const PixelRect& viewport, Color background) {
    const size_t row = size_t(viewport.width) * 4;
    if (w <= 0 || h <= 0 || viewport.width <= 0 || viewport.height <= 0 || viewport.x < 0 ||
        viewport.y < 0 || viewport.x + viewport.width > w || viewport.y + viewport.height > h ||
        picture.size() != row * size_t(viewport.height))
        return {};
    const unsigned char fill[4] = {math::ChannelByte(background.r), math::ChannelByte(background.g),
                                   math::ChannelByte(background.b), 255};
    std::vector<unsigned char> out(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < out.size(); i += 4)
        std::copy(fill, fill + 4, out.begin() + std::ptrdiff_t(i));
    // The viewport counts rows up from the bottom; the pixels run top row first.
    const int top = h - viewport.y - viewport.height;
    // With h 100, viewport y 5 and height 80, `top` is 15.
    for (int y = 0; y < viewport.height; ++y)
        std::copy_n(
            picture.begin() + std::ptrdiff_t(size_t(y) * row), row,
            out.begin() + std::ptrdiff_t((size_t(top + y) * size_t(w) + size_t(viewport.x)) * 4));
    return out;
}

// Point (10, 20) at density 2, drawable height 1000 and viewport corner (5, 0) becomes (15, 960).
// Points over the bars are not clamped.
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
