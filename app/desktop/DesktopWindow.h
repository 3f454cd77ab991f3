#pragma once
// The desktop backend behind the executable's window hooks, and the scenario commands that need
// the window. Built into the pairhop executable only, so ph_app stays free of SDL.
#include "app/AppMain.h"

namespace ph {

// Opens the desktop window (540 x 960 points, "Pairhop") with the game's keys bound, plays in
// real time, closes.
AppWindow DesktopWindow();

// `screenshot <file.png>`: saves the last drawn frame (headless runs skip it with a log line).
void RegisterDesktopCommands();

}  // namespace ph
