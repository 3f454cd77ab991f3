/*
 * Owns an SDL window and its GL context, from starting the video subsystem to giving it back. Open
 * sets the context attributes before it creates the window, because SDL reads them at that point,
 * and then makes the context and loads the GL functions. A failed step undoes what was made so far
 * and leaves the reason in `error`. With no window open, the size getters give 0, and Swap,
 * SetSize and SetFullscreen do nothing.
 */
#include "platform/sdl/GlWindow.h"

#include <algorithm>

#include <SDL.h>

#include "platform/gl/GlContext.h"

namespace ph {
namespace {

#ifdef PH_GLES
constexpr const char* kContextName = "OpenGL ES 3.0 (WebGL 2)";
#else
constexpr const char* kContextName = "OpenGL 3.3 core";
#endif

}  // namespace

GlWindow::~GlWindow() {
    Close();
}

bool GlWindow::Open(const WindowSettings& settings, std::string& error) {
    // Reopening first drops the earlier window and context, which keeps the video init and quit
    // calls paired.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video device: ") + SDL_GetError();
        return false;
    }
#ifdef PH_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);  // WebGL 2
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn into its own target; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        // Close skips this while window_ is null, so the video subsystem is given back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The SDL error is read before Close, whose own SDL calls could replace it.
        error = std::string("cannot make an ") + kContextName + " context: " + SDL_GetError();
        Close();
        return false;
    }
    // Looking up GL functions needs a current context; SDL_GL_CreateContext has just made this one
    // current.
    if (!LoadGlFunctions(SDL_GL_GetProcAddress, error)) {
        Close();
        return false;
    }
    SetVsync(settings.vsync);
    return true;
}

// The context goes before the window it belongs to. Both pointers end up null, so a second call
// does nothing.
void GlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int GlWindow::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int GlWindow::windowWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int GlWindow::windowHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

float GlWindow::pixelDensity() const {
    int w = windowWidth();
    // A 1080 pixel drawable on a 540 point window gives 2; a closed window gives 1.
    return w > 0 ? float(drawableWidth()) / float(w) : 1.0f;
}

void GlWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

// Interval -1 waits for the screen's refresh but swaps at once when a frame comes late; 1 is plain
// vsync and 0 swaps without waiting.
void GlWindow::SetVsync(bool on) {
    // Adaptive sync first where the driver has it; a refusal just leaves the frame pacer alone.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

bool GlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the test holds for
    // either kind of fullscreen.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GlWindow::SetSize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, std::max(width, 1), std::max(height, 1));
}

void GlWindow::SetFullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GlWindow::minimized() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

std::string GlWindow::rendererName() const {
    return context_ ? GlRendererName() : "";
}

}  // namespace ph
