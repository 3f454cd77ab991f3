#pragma once
// The loaded passenger level as the solver sees it, beside the components behind each tile and
// place, so a position can be read from the game and a move found for its tiles.
#include <vector>

#include "game/passenger/RuleFloor.h"
#include "platform/core/Core.h"

namespace ph {

class GridFloor;
class GridManagerQueue;
class SortPoint;
class SorterPath;

struct LiveFloor {
    RuleFloor floor;                     // placed: the passengers authored on the places
    std::vector<Ref<GridFloor>> tiles;   // per tile of `floor`
    std::vector<Ref<SortPoint>> points;  // per place of `floor`
    std::vector<Ref<SorterPath>> paths;  // per queue of `floor`

    // Who stands where now.
    PassengerState State() const;
    // Whether the game is at a settled position: no passenger walks and no queue closes up.
    bool Settled(const GridManagerQueue* controller) const;
    // Whether the tiles still learn what stands on them as the game's contacts say (walkable and
    // place per tile) as they did when read: false after the first contacts changed them.
    bool TilesAsRead() const;
};

// Reads the loaded level: every GridFloor tile (its walkable flag and place as the trigger
// contacts left them, so read after the first physics step), the queues in scene order and
// their places, and the tile pitch of the level's GridManagerQueue.
LiveFloor ReadLiveFloor();

}  // namespace ph
