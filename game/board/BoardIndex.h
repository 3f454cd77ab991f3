#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class GridControl;

// The cells of a board by place, so a cell finds the cells within reach of it without looking at
// every cell of the board: taking over a session is then close to linear in its cells instead of
// quadratic. Built from a board's cell list for one pass over it (no frame passes in between);
// every answer keeps the order of that list, so results are the same as a scan of the whole list.
class BoardIndex {
  public:
    // Indexes `cells` for neighbours closer than `reach` (world units, the distance between two
    // cell centres). Dead handles are left out; cells at no finite place are never near anything.
    BoardIndex(const std::vector<Ref<GridControl>>& cells, float reach);

    // The cells that may lie closer than the reach to `position`, in list order (a superset:
    // callers test the distance). Valid until the next call.
    const std::vector<GridControl*>& Near(const Vector3& position);
    // The world position of a cell of the list, computed once.
    Vector3 PositionOf(const GridControl& cell) const;
    // The place of a cell in the list (its first), or -1.
    int64_t OrderOf(const GridControl* cell) const;

  private:
    struct Entry {
        GridControl* cell;
        Vector3 position;
        bool placed;  // a finite place, so in a bucket
    };
    static uint64_t Key(int64_t x, int64_t z);
    int64_t Bucket(float v) const;

    float bucketSize_;
    bool single_ = false;  // one bucket for every cell
    std::vector<Entry> entries_;
    std::unordered_map<const GridControl*, size_t> order_;
    std::unordered_map<uint64_t, std::vector<size_t>> buckets_;
    std::vector<GridControl*> near_;
};

}  // namespace ph
