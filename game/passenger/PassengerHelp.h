#pragma once
#include <memory>
#include <vector>

#include "game/passenger/LiveFloor.h"
#include "platform/core/Core.h"

namespace ph {

class GridFloor;
class GridManagerQueue;
class PassengerLevelManager;
class PassengerSearch;
class UIBoune;

// Help for a passenger level. It keeps a search of the floor running in slices over the frames
// whenever the floor is at rest and its passengers stand somewhere new. While nothing happens
// for `idleSeconds`, a pulsing ring marks every passenger that can be sent somewhere; when no
// way is left to bring every passenger out through a gate of its colour, "No more moves" shows
// and the restart button pulses until the floor changes.
class PassengerHelp : public Component {
    PH_COMPONENT(PassengerHelp)
  public:
    Ref<GridManagerQueue> gridManager;        // the floor controller, found at creation
    Ref<PassengerLevelManager> levelManager;  // the level's outcome, found at creation
    Ref<GameObject> noMovesMessage;           // shown while the level can no longer be won
    std::vector<Ref<UIBoune>> stuckPulse;     // switched on while stuck: the restart button's
    TemplateRef<GameObject> ringTemplate;     // the ring laid round a passenger that can move
    float idleSeconds = 4;                    // seconds without a touch or a change before rings
    int searchBudget = 250;                   // positions the search may expand in one frame
    bool isSearching = false;                 // a search of the current floor is under way
    bool isStuck = false;                     // the level can no longer be won
    bool isRingShown = false;                 // rings mark the passengers that can move
    std::vector<Ref<GameObject>> rings;       // the rings laid out (shown or kept hidden)
    int lastSearchPositions = 0;              // positions the last finished search expanded

    template <class V>
    void fields(V& v) {
        v("gridManager", gridManager);
        v("levelManager", levelManager);
        v("noMovesMessage", noMovesMessage);
        v("stuckPulse", stuckPulse);
        v("ringTemplate", ringTemplate);
        v("idleSeconds", idleSeconds);
        v("searchBudget", searchBudget);
        v("isSearching", isSearching);
        v("isStuck", isStuck);
        v("isRingShown", isRingShown);
        v("rings", rings);
        v("lastSearchPositions", lastSearchPositions);
    }

    PassengerHelp();
    ~PassengerHelp() override;

    void Awake() override;
    void Update() override;

    // The tiles the first move of the way found for the floor at rest draws over, the picked
    // passenger's tile first and the input's tile last; false while no way is known.
    bool FirstDrawing(std::vector<Ref<GridFloor>>& tiles) const;

  private:
    void FloorChanged();
    void ShowStuck(bool stuck);
    void ShowRings(bool shown);

    LiveFloor live_;
    bool floorRead_ = false;
    bool physicsSeen_ = false;  // the tiles have had their first contacts
    bool known_ = false;        // state_ is the floor's position now
    PassengerState state_;
    std::unique_ptr<PassengerSearch> search_;
    double quietSince_ = 0;  // the last touch or change of the floor
};

}  // namespace ph
