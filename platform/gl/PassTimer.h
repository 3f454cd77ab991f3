#pragma once
// Where a frame's time goes, pass by pass, for the benchmarks. Each mark waits until the GL
// driver has finished everything asked of it so far, so a frame timed this way overlaps less
// with itself than a plain one: its passes add up to a little more than a plain frame.
#include <chrono>
#include <string>
#include <vector>

namespace ph {

class PassTimer {
  public:
    // The frame's clock starts now.
    void StartFrame();
    // Everything since the last mark (or the frame's start) belongs to `pass`.
    void Mark(const char* pass);
    // Milliseconds per pass summed over the frames, in the order passes first came.
    const std::vector<std::pair<std::string, double>>& totals() const { return totals_; }
    int frames() const { return frames_; }

  private:
    std::chrono::steady_clock::time_point last_;
    std::vector<std::pair<std::string, double>> totals_;
    int frames_ = 0;
};

}  // namespace ph
