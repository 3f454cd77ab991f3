#include "platform/sdl/Desktop.h"

#include <SDL.h>

#include <map>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gl/FrameRenderer.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/ControllerRumble.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/TtfRasterizer.h"

namespace ph {
namespace {

// The keys the game bound, by SDL key code.
std::map<SDL_Keycode, std::function<void()>>& KeyBindings() {
    static std::map<SDL_Keycode, std::function<void()>> bindings;
    return bindings;
}

#ifdef __EMSCRIPTEN__
// Colours the page round the canvas. (JavaScript: not formatted.)
// clang-format off
EM_JS(void, PageBackground, (int r, int g, int b), {
    var css = 'rgb(' + r + ',' + g + ',' + b + ')';
    document.documentElement.style.background = css;
    document.body.style.background = css;
});
// clang-format on
#endif

// Everything Open made. It is the engine system that draws each frame; between frames of a
// scenario (which runs its own loop) it keeps the window answering.
class DesktopState : public EngineSystem {
  public:
    DesktopOptions options;
    GlWindow window;
    std::unique_ptr<FrameRenderer> renderer;
    AudioDevice audio;
    ControllerRumble rumble;
    DesktopInput input;
    PointerMapping mapping;
    bool running = false;  // Run's loop is in charge of events
    bool minimized = false;
    bool screenshotPending = false;
    bool drawnOnce = false;

    // The game's picture in the window this frame; the screen size follows it.
    void UpdateMapping() {
        mapping.drawableWidth = std::max(window.drawableWidth(), 1);
        mapping.drawableHeight = std::max(window.drawableHeight(), 1);
        mapping.pixelDensity = window.pixelDensity();
        mapping.viewport =
            GameViewport(mapping.drawableWidth, mapping.drawableHeight, options.maxAspect);
        Screen::SetSize(mapping.viewport.width, mapping.viewport.height);
    }

    void Apply(const DesktopRequests& r) {
        if (r.toggleFullscreen) window.SetFullscreen(!window.fullscreen());
        if (r.leaveFullscreen && window.fullscreen()) window.SetFullscreen(false);
        if (r.screenshot) screenshotPending = true;
        for (int32_t key : r.keys) {
            auto it = KeyBindings().find(key);
            if (it != KeyBindings().end()) it->second();
        }
        if (r.minimized && !minimized) {
            minimized = true;
            Application::SetPaused(true);
        }
        if (r.restored && minimized && !window.minimized()) {
            minimized = false;
            Application::SetPaused(false);
        }
        if (r.quit) Application::Quit();
    }

    void PollEvents(bool withInput) {
        DesktopRequests requests;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            rumble.Handle(e);
            if (withInput) {
                input.Handle(e, mapping, requests);
            } else if (e.type == SDL_QUIT) {
                requests.quit = true;
            }
        }
        Apply(requests);
    }

    void TakePlayerScreenshot() {
        screenshotPending = false;
        std::string path = ScreenshotPath(Application::persistentDataPath());
        std::string error;
        if (Desktop::SaveScreenshot(path, error))
            Log::Info("Screenshot saved to " + path);
        else
            Log::Warning("Screenshot not saved: " + error);
    }

    void OnRender() override {
        if (minimized) return;
        renderer->Render(Screen::width(), Screen::height(), mapping.pixelDensity);
        renderer->Present(mapping.drawableWidth, mapping.drawableHeight, mapping.viewport);
#ifdef __EMSCRIPTEN__
        ShowBackgroundOnPage(renderer->background());
#endif
        window.Swap();
        renderer->context().Mark("swap");
        if (!drawnOnce) {
            drawnOnce = true;
            Log::Info("First frame drawn");  // start-up is timed to this line (scripts/bench)
        }
        if (screenshotPending) TakePlayerScreenshot();
    }

    void OnReset() override {
        minimized = false;
    }

    // The loop: events, a frame, pacing; until quit or `limit` frames (-1: no limit). In real
    // time each frame steps the engine by the time since the last and sleeps out its share of a
    // second; at a fixed step every frame is kFixedFrameStep long and nothing waits.
    void Loop(int limit, bool realTime) {
        running = true;
        FramePacer pacer;
        int frames = 0;
        while (!Application::quitRequested() && (limit < 0 || frames < limit)) {
            PollEvents(true);
            if (Application::quitRequested()) break;
            if (minimized) {
                // Put away like an app in the background: no frames until the window comes back.
                if (realTime) SDL_WaitEventTimeout(nullptr, 100);
                pacer.Restart();
                ++frames;
                continue;
            }
            UpdateMapping();
            Engine::Get().Frame(realTime ? pacer.FrameTime() : kFixedFrameStep);
            ++frames;
            if (realTime) pacer.Wait(Application::targetFrameRate());
        }
        running = false;
    }

#ifdef __EMSCRIPTEN__
    // The page round the canvas (a phone's safe-area strips, the page before the first frame)
    // wears the scene's background as the bars beside the picture do; told when it changes.
    Color pageBackground{-1, -1, -1, -1};
    void ShowBackgroundOnPage(Color c) {
        if (c == pageBackground) return;
        pageBackground = c;
        PageBackground(int(math::ChannelByte(c.r)), int(math::ChannelByte(c.g)),
                       int(math::ChannelByte(c.b)));
    }

    // In a browser the page owns the loop: it calls this once per animation frame, which also
    // paces it, and hides no frames from a tab in the background (it simply stops calling).
    FramePacer browserPacer;
    static void BrowserFrame(void* self) {
        DesktopState& s = *static_cast<DesktopState*>(self);
        s.PollEvents(true);
        if (Application::quitRequested()) {
            // A page cannot close itself: the game stops where it is.
            Log::Info("The game has quit; reload the page to play again");
            emscripten_cancel_main_loop();
            return;
        }
        if (s.minimized) {
            s.browserPacer.Restart();
            return;
        }
        s.UpdateMapping();
        Engine::Get().Frame(s.browserPacer.FrameTime());
    }

    // A tab put in the background, or a phone's browser sent away, is an app going to the
    // background: the game hears it at once, not when frames come again (a hidden page gets
    // none), and every pointer that was down is let go.
    static EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event,
                                     void* self) {
        DesktopState& s = *static_cast<DesktopState*>(self);
        DesktopRequests requests;
        if (event->hidden) {
            s.input.CancelAll();
            requests.minimized = true;
        } else {
            requests.restored = true;
        }
        s.Apply(requests);
        return EM_FALSE;
    }
#endif

    void OnFrameEnd() override {
        audio.Poll();
        if (running) return;
        // A scenario steps the frames: keep the window alive and sized, but take no input.
        PollEvents(false);
        UpdateMapping();
    }
};

std::unique_ptr<DesktopState>& State() {
    static std::unique_ptr<DesktopState> state;
    return state;
}

}  // namespace

bool Desktop::Open(const DesktopOptions& options, std::string& error) {
    Close();
    // Mouse and touch each report for themselves; neither should pretend to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    auto state = std::make_unique<DesktopState>();
    state->options = options;
    if (!state->window.Open(options.window, error)) return false;
    state->renderer = std::make_unique<FrameRenderer>();
    if (!state->renderer->Init(std::make_unique<TtfRasterizer>(), error)) {
        state->renderer.reset();
        return false;
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi * state->window.pixelDensity());
    state->UpdateMapping();
    state->rumble.Open();
    // Last, once nothing else starts SDL parts: the device opens while the first frames draw.
    if (options.sound) state->audio.OpenInBackground();
    Engine::Get().AddSystem(state.get());
    Log::Info("Window open: " + std::to_string(state->mapping.drawableWidth) + " x " +
              std::to_string(state->mapping.drawableHeight) + " pixels, " +
              state->window.rendererName());
    State() = std::move(state);
    return true;
}

void Desktop::Close() {
    std::unique_ptr<DesktopState>& state = State();
    if (!state) return;
    Engine::Get().RemoveSystem(state.get());
#ifdef __EMSCRIPTEN__
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
#endif
    state->rumble.Close();
    state->audio.Close();
    state->renderer.reset();  // GL objects go while their context still exists
    state->window.Close();
    state.reset();
}

bool Desktop::isOpen() {
    return State() != nullptr;
}

void Desktop::ResizeWindow(int width, int height) {
    DesktopState* s = State().get();
    if (!s) return;
    s->window.SetSize(width, height);
    s->UpdateMapping();
}

FrameRenderer* Desktop::renderer() {
    return State() ? State()->renderer.get() : nullptr;
}

bool Desktop::SaveScreenshot(const std::string& path, std::string& error, ColorVision vision,
                             bool wholeWindow) {
    FrameRenderer* r = renderer();
    if (!r || r->frame().framebuffer() == 0) {
        error = "nothing has been drawn yet";
        return false;
    }
    if (!wholeWindow)
        return WritePng(path, r->frame().width(), r->frame().height(),
                        SimulateColorVision(r->ReadFrame(), vision), error);
    const PointerMapping& m = State()->mapping;
    std::vector<unsigned char> window = PictureInWindow(
        r->ReadFrame(), m.drawableWidth, m.drawableHeight, m.viewport, r->background());
    if (window.empty()) {
        error = "the picture is scaled into the window, not copied";
        return false;
    }
    return WritePng(path, m.drawableWidth, m.drawableHeight,
                    SimulateColorVision(std::move(window), vision), error);
}

GlWindow* Desktop::window() {
    return State() ? &State()->window : nullptr;
}

void Desktop::RunFrames(int frames) {
    if (DesktopState* s = State().get()) s->Loop(frames, false);
}

bool Desktop::BindKey(const std::string& keyName, std::function<void()> action) {
    const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
    if (key == SDLK_UNKNOWN || key == SDLK_F11 || key == SDLK_ESCAPE || key == SDLK_F12)
        return false;
    KeyBindings()[key] = std::move(action);
    return true;
}

void Desktop::ClearKeyBindings() {
    KeyBindings().clear();
}

int Desktop::Run() {
    DesktopState* s = State().get();
    if (!s) return 1;
#ifdef __EMSCRIPTEN__
    // Hands the loop to the browser and leaves main without returning, so everything stays.
    s->running = true;
    emscripten_set_visibilitychange_callback(s, EM_FALSE, &DesktopState::VisibilityChanged);
    emscripten_set_main_loop_arg(&DesktopState::BrowserFrame, s, 0, 1);
#endif
    s->Loop(s->options.frames, true);
    int code = 0;
    if (!s->options.screenshot.empty()) {
        std::string error;
        if (SaveScreenshot(s->options.screenshot, error)) {
            Log::Info("Screenshot saved to " + s->options.screenshot);
        } else {
            Log::Error("Screenshot not saved: " + error);
            code = 1;
        }
    }
    return code;
}

int RunDesktop(const DesktopOptions& options) {
    std::string error;
    if (!Desktop::Open(options, error)) {
        Log::Error("The desktop game cannot start: " + error);
        return 1;
    }
    int code = Desktop::Run();
    Desktop::Close();
    return code;
}

}  // namespace ph
