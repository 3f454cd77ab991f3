#pragma once
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// The params of a "passengerFloor" entry (game/passenger/FloorGenerator.h): read, copied and
// written through their field list like every other type.
struct FloorParams {
    std::vector<std::string> rows;                  // the tiles in the floor notation, one row each
    std::vector<std::string> paths;                 // one path line each, head first
    float width = 1;                                // the distance between tiles (GridWidth)
    std::string tile = "FloorTile";                 // the template of every tile
    std::string blocker = "FloorBlock";             // what stands on a "#" tile
    std::string point = "SortPoint";                // the template of a fixed place of a path
    std::string movablePoint = "MovableSortPoint";  // the template of a ":move" place

    template <class V>
    void fields(V& v) {
        v("rows", rows);
        v("paths", paths);
        v("width", width);
        v("tile", tile);
        v("blocker", blocker);
        v("point", point);
        v("movablePoint", movablePoint);
    }
};

}  // namespace ph
