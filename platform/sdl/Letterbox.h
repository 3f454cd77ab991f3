#pragma once
#include "platform/core/Math.h"
#include "platform/gl/PixelRect.h"

namespace ph {

// The widest picture the game is shown at (width / height): Pairhop is a portrait game, so a wider
// window (a desktop in landscape, fullscreen) shows it centred between dark bars.
inline constexpr float kMaxGameAspect = 3.0f / 4.0f;

// Where the game's picture sits in a drawable of this size, in GL pixels (y up from the bottom):
// all of it when it is no wider than `maxAspect`, else the centred part that is.
PixelRect GameViewport(int drawableWidth, int drawableHeight, float maxAspect = kMaxGameAspect);

// A window point as SDL reports it (window points, y down) as a game pixel (y up from the game
// picture's bottom edge), given the drawable's pixels per point and the game's viewport.
Vector2 WindowToGame(Vector2 windowPoint, float pixelDensity, int drawableHeight,
                     const PixelRect& viewport);
// The other way round: where a game pixel shows in the window, in window points (y down).
Vector2 GameToWindow(Vector2 gamePoint, float pixelDensity, int drawableHeight,
                     const PixelRect& viewport);

}  // namespace ph
