/*
 * Turns the loaded scene into index tables that a solver can work on, then compares the running
 * scene with them. ReadLiveFloor fills `floor` and the component lists in step, so index p names
 * the same place in floor.points and live.points, and likewise for tiles and queues. The other
 * methods look through those stored references to see the game as it stands now, so the lists must
 * keep their order after the read.
 */
#include "game/passenger/LiveFloor.h"

#include "game/passenger/GridFloor.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerControl.h"
#include "game/passenger/SortPoint.h"
#include "game/passenger/SorterPath.h"

namespace ph {

LiveFloor ReadLiveFloor() {
    LiveFloor live;
    RuleFloor& floor = live.floor;
    if (auto* controller = FindObjectOfType<GridManagerQueue>())
        floor.width = controller->GridWidth;
    // Queues are read before tiles, because a tile finds its place by searching live.points, which
    // must be full by then.
    for (SorterPath* path : FindObjectsOfType<SorterPath>()) {
        std::vector<int> queue;
        for (size_t i = 0; i < path->sortPoints.size(); ++i) {
            SortPoint* sp = path->sortPoints[i].get();
            if (!sp) continue;
            RulePoint point;
            point.name = sp->gameObject().name;
            point.path = static_cast<int>(floor.paths.size());
            // Counted from the queue built so far, not from i, so an empty slot leaves no gap:
            // slots A, null, B give A index 0 and B index 1.
            point.index = static_cast<int>(queue.size());
            point.input = sp->isInput;
            point.movable = sp->isMovable;
            point.output = sp->isOutput;
            point.outputColor = sp->OutputColor;
            queue.push_back(static_cast<int>(floor.points.size()));
            floor.points.push_back(point);
            floor.placed.push_back(sp->withInitalPassenger ? PassengerOn(sp->InitalPassengerColor)
                                                           : kFreePlace);
            live.points.emplace_back(sp);
        }
        floor.paths.push_back(std::move(queue));
        live.paths.emplace_back(path);
    }
    for (GridFloor* gf : FindObjectsOfType<GridFloor>()) {
        RuleTile tile;
        tile.name = gf->gameObject().name;
        tile.position = gf->transform().position();
        tile.walkable = gf->isWalkable;
        if (gf->withSortPoint && gf->sortPoint) {
            for (size_t p = 0; p < live.points.size(); ++p) {
                if (live.points[p].get() != gf->sortPoint.get()) continue;
                tile.point = static_cast<int>(p);
                // The link is stored both ways: the tile knows its place and the place its tile,
                // whose index is the size before the push below.
                floor.points[p].tile = static_cast<int>(floor.tiles.size());
            }
        }
        floor.tiles.push_back(tile);
        live.tiles.emplace_back(gf);
    }
    LinkTiles(floor);
    return live;
}

PassengerState LiveFloor::State() const {
    PassengerState s(points.size(), kFreePlace);
    for (size_t p = 0; p < points.size(); ++p) {
        const SortPoint* sp = points[p].get();
        // A place reads as free unless it is marked Used and still holds a passenger.
        if (!sp || sp->sortPointStatus != SortPointStatus::Used || !sp->currentPassenger) continue;
        if (auto* passenger = sp->currentPassenger->GetComponent<PassengerControl>())
            s[p] = PassengerOn(passenger->color);
    }
    return s;
}

bool LiveFloor::Settled(const GridManagerQueue* controller) const {
    // With no controller, the queues alone decide.
    if (controller && controller->isWalking) return false;
    for (const Ref<SorterPath>& path : paths)
        if (path && path->actionCount > 0) return false;
    return true;
}

bool LiveFloor::TilesAsRead() const {
    for (size_t t = 0; t < tiles.size(); ++t) {
        const GridFloor* gf = tiles[t].get();
        // A tile that is gone counts as a change, which makes PassengerHelp read the floor again.
        if (!gf) return false;
        const RuleTile& tile = floor.tiles[t];
        const bool withPoint = gf->withSortPoint && gf->sortPoint;
        if (gf->isWalkable != tile.walkable || withPoint != (tile.point >= 0)) return false;
    }
    return true;
}

}  // namespace ph
