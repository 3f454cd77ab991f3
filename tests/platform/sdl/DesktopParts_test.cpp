// The desktop's glue that needs no window: SDL events into touches and requests, key bindings,
// rumble motors, frame pacing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/ControllerRumble.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/FramePacer.h"

namespace ph {
namespace {

// Each test hands made-up SDL events to DesktopInput through Send, then runs Frame and reads the
// result from the static Input, or reads the requests directly. No window is opened: the mapping
// stands for one of 540 by 960 points at two pixels a point, and its viewport fills the drawable,
// so expected positions need no offset for bars.
class DesktopInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        InstallInput();
        mapping.drawableWidth = 1080;
        mapping.drawableHeight = 1920;
        mapping.pixelDensity = 2;
        mapping.viewport = {0, 0, 1080, 1920};
    }
    // Every event gets the same requests object, so a test that checks requests has to clear it
    // between events.
    void Send(SDL_Event e) { input.Handle(e, mapping, requests); }
    // Position is in window points with y down. A `which` of SDL_TOUCH_MOUSEID marks a mouse event
    // that SDL made from a finger.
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
    // SDL gives finger positions as shares of the window, 0 to 1 with y down, so pixel density
    // plays no part in them.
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
    // Point (100, 200) is pixel (200, 400) from the top at density 2; turning y up gives 1920 -
    // 400 = 1520.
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
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopInputTest, FingersAreTouchesOfTheirOwnAndFocusLossLetsGoOfAll) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's ids 77 and 78 are renumbered from 1 in the order the fingers came down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // 0.5 * 1080 = 540 across; 0.25 * 1920 = 480 from the top, which is 1440 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 1440));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Frame();
    // Finger 77 ended a frame earlier, so only 78 is still down to be cancelled.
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
        // Cleared for each key, or a flag or key left by the case before would show up in this
        // one.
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
        // Cleared again so that only the repeated press can set anything; a repeat is dropped for
        // the game's keys as well as the desktop's.
        requests = {};
        e.key.repeat = 1;  // held keys do not repeat the request
        Send(e);
        if (c.request) {
            EXPECT_FALSE(requests.*c.request);
        }
        EXPECT_TRUE(requests.keys.empty());
    }
}

TEST(DesktopKeys, TheGameBindsKeysByNameButNotTheDesktopsOwn) {
    EXPECT_TRUE(Desktop::BindKey("Z", [] {}));
    EXPECT_TRUE(Desktop::BindKey("F9", [] {}));
    EXPECT_FALSE(Desktop::BindKey("NoSuchKey", [] {}));
    EXPECT_FALSE(Desktop::BindKey("F12", [] {}));
    EXPECT_FALSE(Desktop::BindKey("Escape", [] {}));
    // Bindings are made through static calls and would otherwise outlive this test.
    Desktop::ClearKeyBindings();
}

TEST(AudioDevice, NoDeviceIsSilenceAndTheMixerKeepsItsOwnClock) {
    Log::Clear();
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    std::string saved = before ? before : "";
    // SDL reads the driver's name from the environment when audio starts, so it must be set before
    // Open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(AudioMixer::Get().deviceDriven());
    bool warned = false;
    // rfind from position 0 matches only at the start of the line, so this looks for warnings that
    // begin with "No sound".
    for (const auto& line : Log::Lines())
        warned |= line.level == Log::Level::Warning && line.text.rfind("No sound", 0) == 0;
    EXPECT_TRUE(warned);

    // A device that opens (the dummy one, which plays into nothing) pulls the mixer.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (device.Open()) {
        EXPECT_TRUE(AudioMixer::Get().deviceDriven());
        EXPECT_EQ(device.sampleRate(), 48000);
        device.Close();
        EXPECT_FALSE(AudioMixer::Get().deviceDriven());
    }
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST(AudioDevice, OpeningInTheBackgroundWarnsOnTheMainThreadOnceItIsOver) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        Log::Clear();
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioDevice device;
        device.OpenInBackground();
        bool open = false;
        // Poll returning false may just mean the open is still going on, so a failure is
        // recognised by its log line. The loop gives up after 2000 tries of at least a millisecond
        // each, so a stuck driver fails the test and does not hang it.
        for (int i = 0; i < 2000 && !open && Log::Lines().empty(); ++i) {
            open = device.Poll();
            SDL_Delay(1);
        }
        bool warned = false;
        for (const auto& line : Log::Lines())
            warned |= line.level == Log::Level::Warning && line.text.rfind("No sound", 0) == 0;
        if (std::string(driver) == "dummy") {
            // The dummy driver may be missing from a build of SDL: then it warns instead.
            EXPECT_NE(open, warned);
            EXPECT_EQ(AudioMixer::Get().deviceDriven(), open);
        } else {
            EXPECT_TRUE(warned);
            EXPECT_FALSE(open);
            EXPECT_FALSE(AudioMixer::Get().deviceDriven());
        }
        device.Close();  // also right while the open is still going on
        EXPECT_FALSE(AudioMixer::Get().deviceDriven());
    }
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

// Frequency splits the work as (1 - frequency) for the low motor to frequency for the high one,
// then both are scaled so that the larger share runs at the amplitude, with 65535 as full speed.
TEST(ControllerRumble, TheStrongerMotorRunsAtTheAmplitudeAndFrequencySharesItOut) {
    unsigned low = 0, high = 0;
    ControllerRumble::MotorSpeeds(1, 0, low, high);
    EXPECT_EQ(low, 65535u);
    EXPECT_EQ(high, 0u);
    ControllerRumble::MotorSpeeds(0.5f, 0.5f, low, high);
    // Equal shares put both motors at the amplitude: 0.5 * 65535 = 32767.5, rounded up.
    EXPECT_EQ(low, 32768u);
    EXPECT_EQ(high, 32768u);
    // Amplitude 2 counts as 1. The shares are 0.25 and 0.75, so high gets full speed and low a
    // third of it, 65535 / 3 = 21845.
    ControllerRumble::MotorSpeeds(2, 0.75f, low, high);  // kept in range
    EXPECT_EQ(high, 65535u);
    EXPECT_EQ(low, 21845u);
}

TEST(FramePacer, TheTargetRateCapsFramesAndMinusOneMeansSixty) {
    EXPECT_DOUBLE_EQ(FramePacer::FrameLength(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::FrameLength(30), 1.0 / 30);
    FramePacer pacer;
    // Before any Wait there is no frame to measure, so the length at sixty a second stands in.
    EXPECT_DOUBLE_EQ(pacer.FrameTime(), 1.0 / 60);
    pacer.Wait(200);
    // At 200 frames a second a frame lasts 0.005 s; the bound sits just under that for timer
    // error, and there is no upper bound because a busy machine may take longer.
    EXPECT_GE(pacer.FrameTime(), 0.0049);
}

}  // namespace
}  // namespace ph
