#pragma once

namespace ph {

// Vibration in the browser (built in the browser build only): every haptic effect the game plays
// (while the vibration switch lets it) is also asked of the page's vibration interface, where the
// browser has one, as a short pattern (VibrationPattern). Browsers without it, or before the
// player first touched the page, feel nothing and say nothing.
class WebHaptics {
  public:
    // Puts the page's vibration in front of the haptics output already set (a game
    // controller's rumble), which still gets every effect.
    static void Open();
};

}  // namespace ph
