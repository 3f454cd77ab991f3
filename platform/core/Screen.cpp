/*
 * Keeps the drawing surface's size, dpi and hidden edges in globals shared by the whole program.
 * Sizes below 1 become 1 and negative insets 0, while dpi is stored as given. The picture width is
 * worked out from its arguments alone.
 */
#include "platform/core/Screen.h"

#include <cmath>

namespace ph {
namespace {
int g_width = 1080;
int g_height = 1920;
float g_dpi = 160;
SafeInsets g_insets;
}  // namespace

int GamePictureWidth(int windowWidth, int windowHeight, float maxAspect) {
    const int w = windowWidth > 0 ? windowWidth : 1, h = windowHeight > 0 ? windowHeight : 1;
    // At 0.75, a 1920x1080 window is wider than 810 and gives 810; 1080x1920 keeps its full 1080.
    if (maxAspect <= 0 || float(w) <= float(h) * maxAspect) return w;
    return int(std::lround(float(h) * maxAspect));
}

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return g_dpi;
}
void Screen::SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    g_dpi = dpi;
}
SafeInsets Screen::safeInsets() {
    return g_insets;
}
void Screen::SetSafeInsets(SafeInsets insets) {
    auto positive = [](int v) { return v > 0 ? v : 0; };
    g_insets = {positive(insets.top), positive(insets.bottom), positive(insets.left),
                positive(insets.right)};
}

}  // namespace ph
