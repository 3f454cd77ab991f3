#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/gl/PixelRect.h"

namespace ph {

// Where the game's picture sits in a drawable of this size, in GL pixels (y up from the bottom):
// all of it when it is no wider than `maxAspect`, else the centred part that is.
PixelRect GameViewport(int drawableWidth, int drawableHeight, float maxAspect = kMaxGameAspect);

// The window's pixels as Present leaves them, for a screenshot of the whole window: `picture`
// (RGBA, top row first, the viewport's size) in its place and `background` round it, the
// drawable's size, top row first. Empty when the picture is not the viewport's size (a scaled
// copy).
std::vector<unsigned char> PictureInWindow(const std::vector<unsigned char>& picture,
                                           int drawableWidth, int drawableHeight,
                                           const PixelRect& viewport, Color background);

// A window point as SDL reports it (window points, y down) as a game pixel (y up from the game
// picture's bottom edge), given the drawable's pixels per point and the game's viewport.
Vector2 WindowToGame(Vector2 windowPoint, float pixelDensity, int drawableHeight,
                     const PixelRect& viewport);
// The other way round: where a game pixel shows in the window, in window points (y down).
Vector2 GameToWindow(Vector2 gamePoint, float pixelDensity, int drawableHeight,
                     const PixelRect& viewport);

}  // namespace ph
