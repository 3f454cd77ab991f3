#pragma once
#include "game/GameTypes.h"
#include "platform/core/Ref.h"

namespace ph {

class GridControl;

// A cell and the direction in which it lies as seen from another cell.
struct GroundableDic {
    Ref<GridControl> grid;  // the cell that can group with the looking cell
    // The line it lies on, seen from the looking cell.
    GridDirection direction = GridDirection::None;

    template <class V>
    void fields(V& v) {
        v("grid", grid);
        v("direction", direction);
    }
};

}  // namespace ph
