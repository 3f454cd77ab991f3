#pragma once
// The game's headless costs on the first level: a frame at rest on boards of several sizes (and
// its heap allocations), a frame while a group hops, taking over a 10 x 10 session.

namespace ph::bench {
void RegisterHeadlessBenchmarks();
}
