/*
 * Translates one SDL event at a time into pointer calls on InputFeed or into marks on a
 * DesktopRequests. Handle picks the event kind, maps its position to game pixels through
 * WindowToGame and finds the pointer it belongs to. mouseDown_ and fingers_ remember what is down
 * between events, so moves and releases are passed on just for a pointer whose press was seen
 * here. CancelAll empties both, after which late releases of those pointers go nowhere.
 */
#include "platform/sdl/DesktopInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/sdl/Letterbox.h"

namespace ph {
namespace {

constexpr int kMousePointer = 0;

}  // namespace

// Gives the pointer id of an SDL finger, handing out a new one when `create` is set. An unknown
// finger otherwise gives -1, which the callers filter out with `id > 0`.
int DesktopInput::FingerId(int64_t finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id no finger holds, so ids stay small while fingers come and go.
    auto taken = [this](int id) {
        for (const auto& [f, used] : fingers_)
            if (used == id) return true;
        return false;
    };
    // Starts above the mouse's 0. With ids 1 and 3 held, the next finger gets 2.
    int id = 1;
    while (taken(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

void DesktopInput::CancelAll() {
    if (mouseDown_) InputFeed::PointerCancel(kMousePointer);
    mouseDown_ = false;
    for (const auto& [finger, id] : fingers_)
        InputFeed::PointerCancel(id);
    fingers_.clear();
}

// Adds to `out` and clears nothing in it, so one object can gather a whole batch of events.
void DesktopInput::Handle(const SDL_Event& e, const PointerMapping& m, DesktopRequests& out) {
    auto mouse = [&](int x, int y) {
        return WindowToGame(Vector2(float(x), float(y)), m.pixelDensity, m.drawableHeight,
                            m.viewport);
    };
    auto finger = [&](float x, float y) {
        // Finger positions are shares of the window; as window points they map like the mouse.
        float density = m.pixelDensity > 0 ? m.pixelDensity : 1;
        // Share 0.5 of a 1080 pixel wide drawable at density 2 is point 270, which WindowToGame
        // turns back into pixel 540 before taking off the viewport's offset.
        Vector2 points(x * float(m.drawableWidth) / density, y * float(m.drawableHeight) / density);
        return WindowToGame(points, density, m.drawableHeight, m.viewport);
    };
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can report a touch as a mouse event too, under this id; letting it in would make
            // one finger press two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) InputFeed::PointerDown(kMousePointer, mouse(e.button.x, e.button.y));
            mouseDown_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            InputFeed::PointerMove(kMousePointer, mouse(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (mouseDown_) InputFeed::PointerUp(kMousePointer, mouse(e.button.x, e.button.y));
            mouseDown_ = false;
            break;
        case SDL_FINGERDOWN:
            InputFeed::PointerDown(FingerId(e.tfinger.fingerId, true),
                                   finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION: {
            int id = FingerId(e.tfinger.fingerId, false);
            if (id > 0) InputFeed::PointerMove(id, finger(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            int id = FingerId(e.tfinger.fingerId, false);
            if (id > 0) InputFeed::PointerUp(id, finger(e.tfinger.x, e.tfinger.y));
            // Erased after PointerUp, which frees the id for the next finger; erasing an unknown
            // finger does nothing.
            fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_F11)
                out.toggleFullscreen = true;
            else if (k == SDLK_ESCAPE)
                out.leaveFullscreen = true;
            else if (k == SDLK_F12)
                out.screenshot = true;
            else
                out.keys.push_back(k);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.minimized = true;
                    CancelAll();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    out.restored = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    CancelAll();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace ph
