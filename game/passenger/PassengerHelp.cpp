/*
 * Watches the floor at rest, searches it for a way to win and shows the player the result. Update
 * runs a chain of early returns: a won level, no physics step yet, a floor in motion and an
 * unfinished search each end the frame before anything is judged. A new position drops the old
 * search and its display, then starts another that runs in slices. Rings, the stuck message and
 * FirstDrawing all draw on that search and on state_, the position it started from.
 */
#include "game/passenger/PassengerHelp.h"

#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerLevelManager.h"
#include "game/passenger/PassengerSolver.h"
#include "game/passenger/SortPoint.h"
#include "game/ui/UIBoune.h"
#include "platform/input/Input.h"

namespace ph {

PH_DEFINE_COMPONENT(PassengerHelp)

namespace {
// Positions a search may expand before it gives up (no rings, no message: the floor is left to
// the player). Far more than any shipped floor needs.
constexpr size_t kSearchLimit = 2'000'000;
}  // namespace

// Defined here, where PassengerSearch is a complete type; the header just declares it, and
// unique_ptr needs the full type to delete it.
PassengerHelp::PassengerHelp() = default;
PassengerHelp::~PassengerHelp() = default;

void PassengerHelp::Awake() {
    if (!gridManager) gridManager = FindObjectOfType<GridManagerQueue>();
    if (!levelManager) levelManager = FindObjectOfType<PassengerLevelManager>();
    // Hidden directly, since ShowStuck(false) returns early while isStuck is still false.
    if (noMovesMessage) noMovesMessage->SetActive(false);
}

void PassengerHelp::Update() {
    const GridManagerQueue* controller = gridManager.get();
    if (!controller) return;
    const double now = Time::timeAsDouble();
    if (levelManager && levelManager->isLevelWon) {
        if (known_) FloorChanged();
        known_ = false;
        return;
    }
    // A held button restarts the idle time on each frame, so the wait for rings begins at release.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) {
        quietSince_ = now;
        ShowRings(false);
    }
    // The tiles learn what stands on them from the first physics step's contacts: nothing is
    // judged before, and the floor is read again if they changed since it was read.
    if (Engine::Get().physicsStepsLastFrame() > 0) physicsSeen_ = true;
    if (!physicsSeen_) return;
    if (!floorRead_ || !live_.TilesAsRead()) {
        live_ = ReadLiveFloor();
        floorRead_ = true;
        known_ = false;
    }
    if (!live_.Settled(controller)) {
        if (known_) FloorChanged();
        known_ = false;
        return;
    }
    PassengerState state = live_.State();
    if (!known_ || state != state_) {
        FloorChanged();
        state_ = std::move(state);
        known_ = true;
        quietSince_ = now;
        // Depth first: the help needs a way out, not the shortest; a dead end is decided alike.
        search_ = std::make_unique<PassengerSearch>(live_.floor, state_,
                                                    PassengerSearchOptions{kSearchLimit, true});
        isSearching = true;
    }
    if (search_ && !search_->done()) {
        // At least one position a frame, so a budget of 0 cannot stall the search, and a negative
        // one cannot become a huge unsigned number.
        search_->Run(size_t(std::max(1, searchBudget)));
        if (!search_->done()) return;
        isSearching = false;
        lastSearchPositions = int(search_->expanded());
        // Stuck needs a definite Lost verdict; a search that ended without deciding shows no
        // message.
        ShowStuck(search_->verdict() == PassengerVerdict::Lost);
    }
    if (!isStuck && !isRingShown && search_ && now - quietSince_ >= idleSeconds) ShowRings(true);
}

bool PassengerHelp::FirstDrawing(std::vector<Ref<GridFloor>>& tiles) const {
    tiles.clear();
    if (!known_ || !search_ || !search_->done() ||
        search_->verdict() != PassengerVerdict::Winnable || search_->solution().empty())
        return false;
    // The solver answers with tile indices, which fit live_.tiles because both lists were filled
    // in the same order.
    for (int tile : search_->solver().Drawing(state_, search_->solution().front()))
        tiles.push_back(live_.tiles[size_t(tile)]);
    return !tiles.empty();
}

void PassengerHelp::FloorChanged() {
    search_.reset();
    isSearching = false;
    ShowRings(false);
    ShowStuck(false);
}

void PassengerHelp::ShowStuck(bool stuck) {
    if (stuck == isStuck) return;
    isStuck = stuck;
    if (noMovesMessage) noMovesMessage->SetActive(stuck);
    for (const Ref<UIBoune>& pulse : stuckPulse)
        if (pulse) pulse->enabled = stuck;
}

void PassengerHelp::ShowRings(bool shown) {
    if (!shown) {
        for (const Ref<GameObject>& ring : rings)
            if (ring) ring->SetActive(false);
        isRingShown = false;
        return;
    }
    if (!ringTemplate || !search_) return;
    // Set even if no ring gets placed below, so Update does not try again on the next frame.
    isRingShown = true;
    size_t used = 0;
    for (int place : search_->solver().MovablePlaces(state_)) {
        const SortPoint* point = live_.points[size_t(place)].get();
        if (!point || !point->currentPassenger) continue;
        // Rings are reused from the front and added when they run out. If three were laid out
        // before and two are needed now, the third simply stays hidden.
        if (used == rings.size()) {
            GameObject* ring = Instantiate(*ringTemplate, &transform());
            ring->SetActive(false);
            rings.emplace_back(ring);
        }
        GameObject* ring = rings[used++].get();
        if (!ring) continue;
        ring->transform().SetPosition(point->currentPassenger->transform().position());
        ring->SetActive(true);
    }
}

}  // namespace ph
