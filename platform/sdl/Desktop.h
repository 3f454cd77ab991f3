#pragma once
#include <functional>
#include <string>

#include "platform/gl/ColorVision.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/Letterbox.h"

namespace ph {

class FrameRenderer;

// How the desktop game runs.
struct DesktopOptions {
    WindowSettings window;
    int frames = -1;         // quit after this many frames; -1 plays until the window closes
    std::string screenshot;  // a PNG of the last frame, written when the run ends
    bool sound = true;       // open an audio device (none is never a failure)
    float maxAspect = kMaxGameAspect;
};

// The desktop backend as a whole: the window and its GL renderer (drawing in the engine's render
// phase), the audio device, rumble, and the real-time loop that feeds input and paces frames.
// Open it before the first scene loads so layouts see the real screen size from the start.
class Desktop {
  public:
    // Opens the window and devices and joins the frame loop; false with the reason in `error`
    // when no window or GL 3.3 context can be made. Sound and rumble never fail it.
    static bool Open(const DesktopOptions& options, std::string& error);
    // Plays in real time, capped by Application::targetFrameRate() (60 when it is -1), until the
    // window closes, Application::Quit() or the frame count runs out. Exit code 0, or 1 when the
    // screenshot asked for could not be written.
    static int Run();
    // Plays `frames` frames of the same loop (events, input, drawing) at a fixed step of 1/60 s,
    // as fast as they come, and returns; for tests and tools that drive the window step by step.
    static void RunFrames(int frames);
    // Binds a key, by the name SDL gives it ("Z", "Backspace", "R", "F9"), to what the game does
    // when the player presses it; the action runs before the next frame. False for a name that is
    // no key or a key the desktop keeps for itself (F11, Escape, F12). Binding a key again
    // replaces its action. The backend knows no game: the game's keys come from its app.
    static bool BindKey(const std::string& keyName, std::function<void()> action);
    // Forgets every key the game bound.
    static void ClearKeyBindings();
    // Leaves the frame loop and closes everything Open made.
    static void Close();
    static bool isOpen();
    // Resizes the window to `width` x `height` points; the screen follows at once.
    static void ResizeWindow(int width, int height);

    // Writes the last drawn frame as a PNG, as eyes with `vision` see it; with `wholeWindow`, the
    // window as it shows it, the bars beside a letterboxed picture included. False with the
    // reason.
    static bool SaveScreenshot(const std::string& path, std::string& error,
                               ColorVision vision = ColorVision::Normal, bool wholeWindow = false);
    // The renderer and the window, while open (tests and benchmarks look into them).
    static FrameRenderer* renderer();
    static GlWindow* window();
};

// The step of every frame RunFrames plays.
inline constexpr double kFixedFrameStep = 1.0 / 60;

// Open, Run and Close in one: what a plain `pairhop` does once the game is loaded.
int RunDesktop(const DesktopOptions& options);

}  // namespace ph
