#pragma once
// Frame times of the game in its window at 540 x 960: an empty frame (clear, copy into the
// window, swap: the floor), a 7 x 7 board of each figure family on the first level at rest, with
// a selection held, and mid-jump with a selection held, and each family at rest on boards of 4 to
// 20 cells a side with the camera fitted (the growth). Each reports mean, p50 and p95 in ms of
// 300 frames.

namespace ph::bench {
// Registers them; the desktop must be open.
void RegisterDesktopBenchmarks();
}  // namespace ph::bench
