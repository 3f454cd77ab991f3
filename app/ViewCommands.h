#pragma once
#include <functional>

namespace ph {

// The scenario commands about what the screen shows: `screen <w> <h>` sets the screen size, and
// `expect-visible` checks that an object is drawn wholly inside the picture.
void RegisterViewCommands();

// How `screen` applies a size: headless it sets the screen's size; the window replaces this so
// that the window takes the size.
void SetScenarioScreenHook(std::function<void(int width, int height)> hook);
// What a script's screen size does without a window: the screen is the game's picture in a window
// of that size (its centred 3:4 part when the window is wider, as the window shows it).
void SetHeadlessScreen(int width, int height);

}  // namespace ph
