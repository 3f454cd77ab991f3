#pragma once
#include <string>

struct SDL_Window;

namespace ph {

// How the desktop window opens.
struct WindowSettings {
    std::string title = "Pairhop";
    int width = 540;  // window points; the drawable may have more pixels on HiDPI screens
    int height = 960;
    bool hidden = false;  // tests and benchmarks draw without showing anything
    bool vsync = true;
};

// The SDL window with its OpenGL 3.3 core context, the GL functions loaded through glad (in the
// browser build: an OpenGL ES 3.0 context, which is WebGL 2).
class GlWindow {
  public:
    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Opens the window and its context; false with the reason in `error` (no display, no GL 3.3).
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    SDL_Window* sdl() const { return window_; }
    // The size GL draws at, in pixels (larger than the window size on HiDPI screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // The size in window points, which mouse events use.
    int windowWidth() const;
    int windowHeight() const;
    // Drawable pixels per window point.
    float pixelDensity() const;

    // Shows the frame drawn into the default framebuffer.
    void Swap();
    void SetVsync(bool on);

    // Resizes the window to `width` x `height` points (both at least 1).
    void SetSize(int width, int height);

    bool fullscreen() const;
    // Fills the desktop (no mode change), or goes back to the window it was.
    void SetFullscreen(bool on);
    bool minimized() const;

    // The renderer string of the context ("llvmpipe ..."), for logs and the benchmark.
    std::string rendererName() const;

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace ph
