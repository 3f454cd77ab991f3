/*
 * Measures frame steps with SDL's performance counter and sleeps out what is left of each frame.
 * FrameTime stamps the start that Wait counts from, so it runs first in a frame.
 */
#include "platform/sdl/FramePacer.h"

#include <SDL.h>

namespace ph {
namespace {

double Seconds(uint64_t ticks) {
    return double(ticks) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

FramePacer::FramePacer() : frameStart_(SDL_GetPerformanceCounter()) {}

double FramePacer::FrameLength(int fps) {
    return 1.0 / double(fps > 0 ? fps : 60);
}

double FramePacer::FrameTime() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = first_ ? 1.0 / 60.0 : Seconds(now - frameStart_);
    first_ = false;
    frameStart_ = now;
    return dt;
}

void FramePacer::Wait(int fps) {
    double length = FrameLength(fps);
    for (;;) {
        // Measured again after every sleep, as SDL_Delay may overrun. At 60 fps with 10 ms used,
        // 6.67 ms are left and the first sleep is 5 ms.
        double left = length - Seconds(SDL_GetPerformanceCounter() - frameStart_);
        if (left <= 0) return;
        // Sleep in whole milliseconds while there is room; the last one is waited out closely.
        if (left > 0.002)
            SDL_Delay(Uint32((left - 0.001) * 1000.0));
        else
            SDL_Delay(0);
    }
}

void FramePacer::Restart() {
    first_ = true;
}

}  // namespace ph
