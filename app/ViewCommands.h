#pragma once
#include <functional>

namespace ph {

// The scenario commands about what the screen shows: `screen <w> <h>` sets the screen size, and
// `expect-visible` checks that an object is drawn wholly inside the picture.
void RegisterViewCommands();

// How `screen` applies a size: headless it sets the screen's size; the window replaces this so
// that the window takes the size.
void SetScenarioScreenHook(std::function<void(int width, int height)> hook);

}  // namespace ph
