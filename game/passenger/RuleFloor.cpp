/*
 * Builds the solver's floor from the notation: the existing tiles first, then the places of each
 * queue, which look their tiles up by cell, and the neighbour links last, from the finished
 * positions. Tiles, places and queues refer to one another by index, so reordering one list would
 * break the others.
 */
#include "game/passenger/RuleFloor.h"

#include "game/passenger/PassengerRules.h"

namespace ph {

void LinkTiles(RuleFloor& floor) {
    // Cleared first, so linking a floor again does not double its entries.
    for (RuleTile& t : floor.tiles)
        t.neighbours.clear();
    for (size_t a = 0; a < floor.tiles.size(); ++a)
        for (size_t b = 0; b < floor.tiles.size(); ++b)
            if (a != b &&
                TilesAreNeighbours(floor.tiles[a].position, floor.tiles[b].position, floor.width))
                floor.tiles[a].neighbours.push_back(static_cast<int>(b));
}

RuleFloor RuleFloorFromLayout(const FloorLayout& layout, float width) {
    RuleFloor floor;
    floor.width = width;
    std::vector<int> tileAt(layout.tiles.size(), -1);
    for (const FloorTile& t : layout.tiles) {
        if (!t.exists) continue;
        // Cells are numbered row by row, so row 1, column 2 of a layout with 4 columns is slot 6.
        // Cells without a tile keep -1, which a place on them then takes over as its tile.
        tileAt[static_cast<size_t>(t.row * layout.cols + t.col)] =
            static_cast<int>(floor.tiles.size());
        RuleTile tile;
        tile.name = FloorTileName(t.row, t.col);
        tile.position = FloorTilePosition(layout, t.row, t.col, width);
        tile.walkable = !t.blocked;
        floor.tiles.push_back(tile);
    }
    for (size_t p = 0; p < layout.paths.size(); ++p) {
        std::vector<int> queue;
        const auto& places = layout.paths[p].points;
        for (size_t i = 0; i < places.size(); ++i) {
            const FloorPoint& fp = places[i];
            RulePoint point;
            point.name = "path" + std::to_string(p) + "p" + std::to_string(i);
            point.path = static_cast<int>(p);
            point.index = static_cast<int>(i);
            point.tile = tileAt[static_cast<size_t>(fp.row * layout.cols + fp.col)];
            point.input = fp.input;
            point.movable = fp.movable;
            point.output = fp.output;
            point.outputColor = fp.outputColor;
            const int index = static_cast<int>(floor.points.size());
            if (point.tile >= 0) {
                RuleTile& tile = floor.tiles[static_cast<size_t>(point.tile)];
                tile.point = index;
                // A fixed place keeps drawings off its tile, as its trigger contact does.
                if (!fp.movable && !fp.input) tile.walkable = false;
            }
            floor.points.push_back(point);
            // Grows in step with points, so one index names a place in both lists.
            floor.placed.push_back(fp.withPassenger ? PassengerOn(fp.passengerColor) : kFreePlace);
            queue.push_back(index);
        }
        floor.paths.push_back(std::move(queue));
    }
    LinkTiles(floor);
    return floor;
}

std::string PlaceText(const RuleFloor& floor, int point) {
    // The checked access throws for an index out of range; a -1 turns into a huge unsigned value
    // and is caught as well.
    const RulePoint& p = floor.points.at(static_cast<size_t>(point));
    return p.tile >= 0 ? floor.tiles[static_cast<size_t>(p.tile)].name : p.name;
}

}  // namespace ph
