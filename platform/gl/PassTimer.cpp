/*
 * Charges the time between successive marks to named running totals, so StartFrame must precede a
 * frame's first Mark.
 */
#include "platform/gl/PassTimer.h"

#include "platform/gl/Gl.h"

namespace ph {

void PassTimer::StartFrame() {
    glFinish();
    last_ = std::chrono::steady_clock::now();
    ++frames_;
}

void PassTimer::Mark(const char* pass) {
    glFinish();
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    // Names match by text, so a pass marked twice, 2 ms then 3 ms, totals 5.
    for (auto& [name, total] : totals_)
        if (name == pass) {
            total += ms;
            return;
        }
    totals_.emplace_back(pass, ms);
}

}  // namespace ph
