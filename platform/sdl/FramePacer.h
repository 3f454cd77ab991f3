#pragma once
#include <cstdint>

namespace ph {

// Real-time frame steps capped by a target rate: FrameTime measures the time since the previous
// frame began, Wait sleeps out the rest of the frame's share of a second.
class FramePacer {
  public:
    FramePacer();
    // Seconds since the last call (1/60 for the first), starting the new frame's clock.
    double FrameTime();
    // Sleeps until 1/fps seconds have passed since the frame began; fps <= 0 means 60.
    void Wait(int fps);
    // Forgets the time spent away (a minimised window), so the next step is a normal one.
    void Restart();

    // The frame length for a target rate (-1 and other values <= 0 mean the desktop's 60).
    static double FrameLength(int fps);

  private:
    uint64_t frameStart_ = 0;
    bool first_ = true;
};

}  // namespace ph
