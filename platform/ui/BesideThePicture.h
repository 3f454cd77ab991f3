#pragma once
#include "platform/core/Math.h"

namespace ph {

// The colour beside the game's picture (the bars of a window wider than the game, the page round
// the browser's canvas): the scene's `background` with every plain picture that covers the whole
// screen (an image without a sprite, such as a panel's dim) laid over it in draw order, so a dim
// darkens the bars as it darkens the game. Opaque.
Color ColorBesideThePicture(Color background);

}  // namespace ph
