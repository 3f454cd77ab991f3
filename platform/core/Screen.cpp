/*
 * Keeps the drawing surface's size and dpi in file-wide values that can be read before a setter
 * has run.
 */
#include "platform/core/Screen.h"

namespace ph {
namespace {
int g_width = 1080;
int g_height = 1920;
float g_dpi = 160;
}  // namespace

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
    // A size of 0 or less becomes 1, so code that divides by it stays defined.
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    g_dpi = dpi;
}

}  // namespace ph
