#pragma once
// Frame times of the game in its window at 540 x 960: an empty frame (clear, copy into the
// window, swap: the floor) and a 7 x 7 board of each figure family on the first level, at rest
// and mid-jump with a selection held. Each reports mean, p50 and p95 in ms of 300 frames.

namespace ph::bench {
// Registers them; the desktop must be open.
void RegisterDesktopBenchmarks();
}  // namespace ph::bench
