#include "game/board/BoardIndex.h"

#include <algorithm>
#include <cmath>

#include "game/board/GridControl.h"

namespace ph {

BoardIndex::BoardIndex(const std::vector<Ref<GridControl>>& cells, float reach)
    : bucketSize_(reach) {
    entries_.reserve(cells.size());
    order_.reserve(cells.size());
    // No reach at all leaves every cell alone; an endless (or NaN) reach puts every cell near
    // every other, in one bucket.
    const bool usable = reach > 0 || std::isnan(reach);
    single_ = !std::isfinite(reach);
    for (const Ref<GridControl>& ref : cells) {
        GridControl* cell = ref.get();
        if (!cell) continue;
        Vector3 p = cell->transform().position();
        bool placed = usable && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        order_.emplace(cell, entries_.size());
        if (placed) buckets_[Key(Bucket(p.x), Bucket(p.z))].push_back(entries_.size());
        entries_.push_back({cell, p, placed});
    }
}

// Buckets as wide as the reach: every cell closer than the reach lies in one of the nine buckets
// around a cell's own. Far-off places share the outermost buckets, which only adds candidates.
int64_t BoardIndex::Bucket(float v) const {
    if (single_) return 0;
    double b = std::floor(static_cast<double>(v) / bucketSize_);
    return static_cast<int64_t>(std::clamp(b, -1e15, 1e15));
}

uint64_t BoardIndex::Key(int64_t x, int64_t z) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(z);
}

const std::vector<GridControl*>& BoardIndex::Near(const Vector3& p) {
    near_.clear();
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) return near_;
    std::vector<size_t> found;
    const int64_t bx = Bucket(p.x), bz = Bucket(p.z);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dz = -1; dz <= 1; ++dz) {
            auto bucket = buckets_.find(Key(bx + dx, bz + dz));
            if (bucket == buckets_.end()) continue;
            found.insert(found.end(), bucket->second.begin(), bucket->second.end());
        }
    }
    // Distinct keys may share a bucket far out; each entry counts once, in list order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (size_t i : found)
        near_.push_back(entries_[i].cell);
    return near_;
}

Vector3 BoardIndex::PositionOf(const GridControl& cell) const {
    auto it = order_.find(&cell);
    return it == order_.end() ? cell.transform().position() : entries_[it->second].position;
}

int64_t BoardIndex::OrderOf(const GridControl* cell) const {
    auto it = order_.find(cell);
    return it == order_.end() ? -1 : static_cast<int64_t>(it->second);
}

}  // namespace ph
