#pragma once
#include <cstdint>
#include <map>

#include "platform/sdl/PixelRect.h"

union SDL_Event;

namespace ph {

// What the player asked of the desktop itself (beside touches) during one batch of events.
struct DesktopRequests {
    bool quit = false;
    bool toggleFullscreen = false;
    bool leaveFullscreen = false;
    bool screenshot = false;
    bool undo = false;
    bool restart = false;
    bool debugPanel = false;  // open or close the testers' panel of a level
    bool minimized = false;   // the window went to the taskbar
    bool restored = false;    // and came back
};

// How window points map to game pixels this frame.
struct PointerMapping {
    float pixelDensity = 1;  // drawable pixels per window point
    int drawableWidth = 1, drawableHeight = 1;
    PixelRect viewport;  // the game's picture in the drawable (GL pixels)
};

// Turns SDL's events into the engine's touches and the player's requests: the left mouse button
// is the primary touch (pointer 0), fingers on a touch screen are touches of their own (ids from
// 1, with SDL's mouse copies of them ignored), and the desktop keys: Z or Backspace undo, R
// restarts the session, F9 opens or closes the testers' panel, F11 toggles fullscreen, Escape
// leaves it, F12 takes a screenshot. A window
// that loses focus lets go of every pointer, as a phone does when a call comes in.
class DesktopInput {
  public:
    void Handle(const SDL_Event& event, const PointerMapping& mapping, DesktopRequests& out);
    // Cancels every pointer that is down.
    void CancelAll();

  private:
    int FingerId(int64_t finger, bool create);

    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;
};

}  // namespace ph
