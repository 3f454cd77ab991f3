#pragma once

namespace ph {

// Registers the content generator "passengerFloor": it expands a floor written in the floor
// notation (game/passenger/FloorNotation.h) into tiles, blocking objects and queues under the
// floor's object.
//
//   {"name": "Floor", "generate": "passengerFloor",
//    "params": {"rows": [". . .", ". # ."], "paths": ["Backward t0c1:out=Red t1c1:Red:move"],
//               "width": 1}}
//
// Tile (row r, column c) of R rows and C columns stands at x = (c - (C-1)/2) * width,
// z = ((R-1)/2 - r) * width and is named t<r>c<c>; a blocking object stands on a "#" tile as
// block_t<r>c<c>. Path i is the object path<i> with its places path<i>p<j> (p0 the head) on
// their tiles. "width" must match the level's GridManagerQueue.GridWidth. The templates used are
// named by "tile", "blocker", "point" and "movablePoint" (defaults "FloorTile", "FloorBlock",
// "SortPoint", "MovableSortPoint").
void RegisterFloorGenerator();

}  // namespace ph
