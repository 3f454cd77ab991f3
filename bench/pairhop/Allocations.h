#pragma once
// Heap allocations the whole program has made so far (pairhop_bench replaces the allocator).

namespace ph::bench {
long long AllocationCount();
}
