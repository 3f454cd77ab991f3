// The reference window of scripts/bench: what SDL2 and an OpenGL 3.3 core context cost with
// nothing of the game in them. Opens a 540 x 960 window as the game does, prints "first frame"
// after its first swap, then clears and swaps 300 timed frames after 30 to warm up, prints
// "frames mean_ms=... p50_ms=... p95_ms=..." and quits. Its peak memory is the floor the game's
// window is held to.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using ClearColor = void(APIENTRY*)(GLfloat, GLfloat, GLfloat, GLfloat);
using Clear = void(APIENTRY*)(GLbitfield);
using Finish = void(APIENTRY*)();

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_window: no video device: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "empty_window: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    const int warmup = 30, timed = 300;
    std::vector<double> ms;
    for (int frame = 0; frame < warmup + timed; ++frame) {
        auto start = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        clearColor(0, 0, 0, 1);
        clear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        finish();
        if (frame == 0) {
            std::printf("first frame\n");
            std::fflush(stdout);
        }
        if (frame >= warmup)
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
    }
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::sort(ms.begin(), ms.end());
    std::printf("frames mean_ms=%f p50_ms=%f p95_ms=%f\n", sum / timed, ms[timed / 2],
                ms[static_cast<size_t>(timed * 0.95)]);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
