#pragma once
// The text form of a passenger floor, used by level scenes and by scenario scripts.
//
// Rows of whitespace-separated tokens, the first row the far one (largest z), the first token
// the leftmost tile (smallest x):
//
//   .  a floor tile      #  a tile with a blocking object on it      _  no tile
//
// Paths (queues), one line each: a facing, then the queue's places from the head back, each the
// name of the tile it stands on with flags joined by ':'
//
//   Backward t0c1:out=Red t1c1:Red t2c1:in:move
//
//   in         input point (routed passengers join here; shows the input marker while free)
//   move       movable point (its passenger may be picked up)
//   out=<C>    output point with a gate of colour C
//   <C>        a passenger of colour C stands here when the level starts
//
// Colours are Blue, Red, Green, Yellow; facings Forward, Backward, Left, Right, None. Tiles are
// named t<row>c<col>.
#include <optional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/board/BoardNotation.h"
#include "platform/core/Math.h"

namespace ph {

// A floor is bounded as a board is: at most this many rows and this many columns.
inline constexpr int kMaxFloorSide = kMaxBoardSide;

// One tile of a floor.
struct FloorTile {
    int row = 0;           // counted from the far row
    int col = 0;           // counted from the left
    bool exists = true;    // false for a hole
    bool blocked = false;  // a blocking object stands on it
};

// One place of a queue.
struct FloorPoint {
    int row = 0;  // the tile it stands on
    int col = 0;
    bool input = false;                          // routed passengers join here
    bool movable = false;                        // its passenger may be picked up
    bool output = false;                         // a gate stands ahead of it
    ColorType outputColor = ColorType::Blue;     // the gate's colour
    bool withPassenger = false;                  // a passenger stands here at the start
    ColorType passengerColor = ColorType::Blue;  // that passenger's colour
};

// One queue, head first.
struct FloorPath {
    Direction direction = Direction::Backward;  // the way the queue faces
    std::vector<FloorPoint> points;             // head first
};

// A whole floor: its tiles and its queues.
struct FloorLayout {
    int rows = 0;
    int cols = 0;
    std::vector<FloorTile> tiles;  // row-major, rows × cols entries
    std::vector<FloorPath> paths;  // in the order written
    const FloorTile& at(int r, int c) const { return tiles[static_cast<size_t>(r * cols + c)]; }
};

// Decodes a floor; on a fault returns nothing and sets `error` to a message naming the row or
// path and the token. A floor of more than kMaxFloorSide rows or columns is a fault.
std::optional<FloorLayout> ParseFloor(const std::vector<std::string>& rows,
                                      const std::vector<std::string>& paths, std::string& error);

// Whether a line of a floor written as one block (scripts, floor files) is a path line: it
// starts with a facing. Any other line is a row of tiles.
bool IsFloorPathLine(const std::string& line);

// The name of the tile at (row, col): t<row>c<col>.
std::string FloorTileName(int row, int col);

// Where the tile at (row, col) stands relative to the floor's object, `width` apart, the floor
// centred on the object: x = (col - (cols-1)/2) * width, z = ((rows-1)/2 - row) * width.
Vector3 FloorTilePosition(const FloorLayout& floor, int row, int col, float width);

}  // namespace ph
