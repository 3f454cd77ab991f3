// SDL's events into touches and the player's requests, without a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/sdl/DesktopInput.h"

namespace ph {
namespace {

// Feeds hand-made SDL events straight to DesktopInput. Touches are read back through Input after a
// Frame(), while desktop requests can be checked right after Send().
class DesktopInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The engine is one shared instance, so it is reset before input is installed; each test
        // then starts without the touches of the last.
        Engine::Get().Reset();
        InstallInput();
        mapping.drawableWidth = 1080;
        mapping.drawableHeight = 1920;
        // Two pixels to a window point, so a test that forgot to scale mouse positions would fail.
        mapping.pixelDensity = 2;
        mapping.viewport = {0, 0, 1080, 1920};
    }
    void Send(SDL_Event e) { input.Handle(e, mapping, requests); }
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as points like the
    // mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static void Frame() { Engine::Get().Frame(1.0 / 60.0); }

    DesktopInput input;
    PointerMapping mapping;
    DesktopRequests requests;
};

TEST_F(DesktopInputTest, TheLeftButtonIsThePrimaryTouchInDrawablePixelsWithYUp) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The point (100, 200) doubles to pixel (200, 400), and flipping y in a height of 1920 gives
    // 1520.
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 1920 - 400, 0));
    Send(Motion(150, 200));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    Send(Button(SDL_MOUSEBUTTONUP, 150, 210));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Moving with no button held is no touch; SDL's mouse copies of fingers are ignored.
    Send(Motion(10, 10));
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    Frame();
    // The touch released a frame earlier must be gone by now as well.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopInputTest, FingersAreTouchesOfTheirOwnAndFocusLossLetsGoOfAll) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's ids 77 and 78 come out as the small numbers 1 and 2, in the order the fingers went
    // down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // 0.5 of 1080 is 540; 0.25 down from the top leaves 0.75 of 1920, which is 1440.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 1440));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Frame();
    // A lifted finger stays in the list for the frame that reports its end.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Frame();
    // Finger 77 has now left the list, so the one touch at index 0 is finger 78, canceled rather
    // than ended because it was never lifted.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(DesktopInputTest, TheDesktopKeepsFullscreenAndScreenshotKeysAndPassesOnTheRest) {
    struct Case {
        SDL_Keycode key;
        bool DesktopRequests::*request;  // null: passed on for the game's bindings
    } cases[] = {{SDLK_F11, &DesktopRequests::toggleFullscreen},
                 {SDLK_ESCAPE, &DesktopRequests::leaveFullscreen},
                 {SDLK_F12, &DesktopRequests::screenshot},
                 {SDLK_z, nullptr},
                 {SDLK_BACKSPACE, nullptr},
                 {SDLK_F9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // Cleared for each key, so a flag or key left by the previous case cannot decide this one.
        requests = {};
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        Send(e);
        if (c.request) {
            EXPECT_TRUE(requests.*c.request);
            EXPECT_TRUE(requests.keys.empty());
        } else {
            EXPECT_EQ(requests.keys, std::vector<int32_t>{c.key});
        }
        // Cleared again, or the first press would still show when the repeat is checked.
        requests = {};
        e.key.repeat = 1;  // held keys do not repeat the request
        Send(e);
        if (c.request) {
            EXPECT_FALSE(requests.*c.request);
        }
        EXPECT_TRUE(requests.keys.empty());
    }
}

}  // namespace
}  // namespace ph
