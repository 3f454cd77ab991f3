#pragma once

namespace ph {

// Binds the game's keys in the window: Z or Backspace undo the last move
// (GameManager.ButtonBackPressed); R restarts the session (GameManager.ButtonRestartPresses), or
// the level on a passenger level (PassengerLevelManager.RestartLevel); F9 opens or closes a
// level's testers' panel (DebugPanelToggle.Toggle) in a testers' build.
void BindGameKeys();

}  // namespace ph
