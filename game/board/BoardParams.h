#pragma once
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// The params of a "board" entry (game/board/BoardGenerator.h): read, copied and written through
// their field list like every other type.
struct BoardParams {
    std::vector<std::string> rows;  // the session in the board notation, one string per row
    float spacing = 1;              // the distance between neighbouring cells (GridWidth)
    std::string cell = "Cell";      // the template of every cell
    std::string stone = "Stone";    // the template of every stone
    std::string box = "Box";        // the template of every crate

    template <class V>
    void fields(V& v) {
        v("rows", rows);
        v("spacing", spacing);
        v("cell", cell);
        v("stone", stone);
        v("box", box);
    }
};

}  // namespace ph
