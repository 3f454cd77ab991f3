#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/gl/PixelRect.h"

union SDL_Event;

namespace ph {

// What the player asked of the desktop itself (beside touches) during one batch of events.
struct DesktopRequests {
    bool quit = false;
    bool toggleFullscreen = false;
    bool leaveFullscreen = false;
    bool screenshot = false;
    std::vector<int32_t> keys;  // every other key pressed (SDL key codes), for the game's bindings
    bool minimized = false;     // the window went to the taskbar
    bool restored = false;      // and came back
};

// How window points map to game pixels this frame.
struct PointerMapping {
    float pixelDensity = 1;  // drawable pixels per window point
    int drawableWidth = 1, drawableHeight = 1;
    PixelRect viewport;  // the game's picture in the drawable (GL pixels)
};

// Turns SDL's events into the engine's touches and the player's requests: the left mouse button
// is the primary touch (pointer 0), fingers on a touch screen are touches of their own (ids from
// 1, with SDL's mouse copies of them ignored), and the desktop's own keys: F11 toggles
// fullscreen, Escape leaves it, F12 takes a screenshot; any other key is passed on for the keys
// the game binds (Desktop::BindKey). A held key is reported once. A window that loses focus lets
// go of every pointer, as a phone does when a call comes in.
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
