#pragma once
// A passenger floor as the solver sees it: the tiles with their neighbours and what stands on
// them, the places of every queue, and who stands where. Made from the floor notation (placed as
// the generator places it) or from a loaded level (the game's own tiles, queues and places).
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/passenger/FloorNotation.h"
#include "platform/core/Math.h"

namespace ph {

// One floor tile.
struct RuleTile {
    std::string name;             // t<row>c<col>
    Vector3 position;             // where it stands
    bool walkable = true;         // may be drawn on (no planter, no fixed place on it)
    int point = -1;               // the place standing on it, or -1
    std::vector<int> neighbours;  // the tiles a drawing may step to from here
};

// One place of a queue.
struct RulePoint {
    std::string name;  // path<i>p<j>
    int path = 0;      // its queue
    int index = 0;     // its place in the queue, 0 the head
    int tile = -1;     // the tile under it, or -1 when no tile learned of it
    bool input = false;
    bool movable = false;
    bool output = false;
    ColorType outputColor = ColorType::Blue;  // the colour its gate lets out
};

// Who stands where: per place, 0 when it is free, else 1 + the passenger's ColorType.
using PassengerState = std::string;
constexpr char kFreePlace = 0;
inline char PassengerOn(ColorType c) {
    return static_cast<char>(1 + static_cast<int>(c));
}
inline ColorType ColorOfPassenger(char place) {
    return static_cast<ColorType>(place - 1);
}

struct RuleFloor {
    std::vector<RuleTile> tiles;
    std::vector<RulePoint> points;        // queue by queue, head first
    std::vector<std::vector<int>> paths;  // per queue, its places head first
    PassengerState placed;                // the passengers as placed, before any head test
    float width = 1;                      // the tile pitch
};

// The floor of the notation, its tiles placed as the floor generator places them.
RuleFloor RuleFloorFromLayout(const FloorLayout& layout, float width = 1);
// Fills every tile's neighbours by the drawing's neighbour test on their positions.
void LinkTiles(RuleFloor& floor);

// The name of the tile a place stands on (the place's own name when it has none), for messages.
std::string PlaceText(const RuleFloor& floor, int point);

}  // namespace ph
