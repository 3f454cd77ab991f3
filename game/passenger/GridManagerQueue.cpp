/*
 * Lets the player draw a path over the floor tiles from a waiting passenger to a queue's input
 * point, then sends the passenger along it. Update passes a new touch to TouchDown and a held one
 * to Drag; both grow DrawingFloors, the painted tiles in order from the start. Reaching an input
 * point starts the walk, and touches are ignored until PassengerCompleteWalking moves the
 * passenger between the two points and resets the drawing. The first and last entries of
 * DrawingFloors are what name those points, so the list must stay whole until then.
 */
#include "game/passenger/GridManagerQueue.h"

#include "game/passenger/GridFloor.h"
#include "game/passenger/PassengerControl.h"
#include "game/passenger/PassengerRules.h"
#include "game/passenger/SortPoint.h"
#include "game/passenger/SorterPath.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(GridManagerQueue)

namespace {
GridFloor* FloorOf(const Ref<GameObject>& tile) {
    return tile ? tile->GetComponent<GridFloor>() : nullptr;
}
SortPoint* PointOf(const GameObject& tile) {
    // The flag is tested before the reference, so a tile not marked as holding a point counts as
    // bare.
    auto* floor = tile.GetComponent<GridFloor>();
    return floor && floor->withSortPoint ? floor->sortPoint.get() : nullptr;
}
}  // namespace

void GridManagerQueue::Awake() {
    isGameStarted = true;
    GridFloorLayers = Layers::GetMask({"GridFloor"});
}

void GridManagerQueue::Start() {
    if (isSettingFloor) SetGrid();
}

void GridManagerQueue::SetGrid() {
    if (!GridObject) return;
    GameObject* parent = GameObject::Create("Grid");
    const float o = -0.5f * GridWidth * static_cast<float>(Xnum);
    for (int i = 0; i < Xnum; ++i) {
        for (int j = 0; j < Ynum; ++j) {
            GameObject* tile = Instantiate(*GridObject, &parent->transform());
            tile->transform().SetPosition({o + GridWidth * float(i), 0, o + GridWidth * float(j)});
        }
    }
}

// ---- Touch handling --------------------------------------------------------------------------

void GridManagerQueue::Update() {
    // The list of drawn tiles is in use during a walk, so no touch may change it before the walk
    // is over.
    if (!isGameStarted || isWalking) return;
    if (Input::GetMouseButtonDown(0)) {
        // Letting go does not end a drawing: isDrawing stays set and the tiles stay painted, so a
        // later touch can carry on from the end tile.
        if (GameObject* tile = TouchedTile()) TouchDown(*tile);
    } else if (isDrawing && Input::GetMouseButton(0)) {
        Drag();
    }
}

GameObject* GridManagerQueue::TouchedTile() const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), 100, GridFloorLayers,
                          &hit) ||
        !hit.collider)
        return nullptr;
    GameObject& tile = hit.collider->gameObject();
    // Only objects with a GridFloor are returned, which is why TouchDown and Drag use that
    // component without testing it.
    return tile.GetComponent<GridFloor>() ? &tile : nullptr;
}

void GridManagerQueue::TouchDown(GameObject& tile) {
    GridFloor& floor = *tile.GetComponent<GridFloor>();
    SortPoint* point = PointOf(tile);
    // A passenger that its queue is still moving up stays where the queue takes it.
    const bool pickable =
        point && MayPickUp(point->isMovable, point->sortPointStatus == SortPointStatus::Used) &&
        !(point->sorterPath && point->sorterPath->IsMoving(point->currentPassenger.get()));
    if (!isDrawing) {  // a: only a passenger on a movable point starts a drawing
        if (pickable) StartDrawing(tile);
        return;
    }
    if (!DrawingFloors->empty() && (*DrawingFloors)[0].get() == &tile) {  // b: start over
        // Clearing takes the paint off this tile and empties the list, so the tile is added and
        // painted again here. The passenger and colour already picked are kept.
        ClearDrawing();
        DrawingFloors->emplace_back(&tile);
        currentDrawFloor = &tile;
        floor.SetOn(Paint());
        startPath = point ? point->sorterPath : Ref<SorterPath>();
        return;
    }
    if (!point) {  // c: a bare tile next to the end
        if (MayDrawOnto(IsNeighbour(tile), floor.isWalkable, floor.isDrawed, false, false))
            ExtendDrawing(tile);
        return;
    }
    if (pickable) {  // d: another passenger: a new drawing from there
        // The old drawing has to go first, since StartDrawing only appends: the old first tile
        // would otherwise stay at the front and be taken for the start of the walk.
        ClearDrawing();
        StartDrawing(tile);
        return;
    }
    // e: a free place next to the end is drawn over; a tap never starts a walk.
    if (MayDrawOnto(IsNeighbour(tile), floor.isWalkable, floor.isDrawed, true,
                    point->sortPointStatus == SortPointStatus::Empty))
        ExtendDrawing(tile);
}

void GridManagerQueue::Drag() {
    GameObject* tile = TouchedTile();
    // A finger resting on the end tile reports that tile each frame; there is nothing to add until
    // it reaches another one.
    if (!tile || tile == currentDrawFloor.get()) return;
    GridFloor& floor = *tile->GetComponent<GridFloor>();
    SortPoint* point = PointOf(*tile);
    if (!MayDrawOnto(IsNeighbour(*tile), floor.isWalkable, floor.isDrawed, point != nullptr,
                     point && point->sortPointStatus == SortPointStatus::Empty))
        return;
    ExtendDrawing(*tile);
    // The input tile has already been added above, so it is the last entry when the walk ends and
    // becomes the passenger's new place. endPath is set before the walk starts because the
    // completion step compares it with startPath.
    if (point && point->isInput) {
        endPath = point->sorterPath;
        PassengerStartWalking();
    }
}

bool GridManagerQueue::IsNeighbour(const GameObject& tile) const {
    if (!currentDrawFloor) return false;
    return TilesAreNeighbours(tile.transform().position(), currentDrawFloor->transform().position(),
                              GridWidth);
}

void GridManagerQueue::StartDrawing(GameObject& tile) {
    SortPoint* point = PointOf(tile);
    currentDrawFloor = &tile;
    isDrawing = true;
    DrawingFloors->emplace_back(&tile);
    currentPassenger = point ? point->currentPassenger : Ref<GameObject>();
    // The colour has to be known before the first tile is painted below, because Paint picks the
    // material by currentColor.
    if (auto* passenger =
            currentPassenger ? currentPassenger->GetComponent<PassengerControl>() : nullptr)
        currentColor = passenger->color;
    tile.GetComponent<GridFloor>()->SetOn(Paint());
    startPath = point ? point->sorterPath : Ref<SorterPath>();
}

void GridManagerQueue::ExtendDrawing(GameObject& tile) {
    currentDrawFloor = &tile;
    tile.GetComponent<GridFloor>()->SetOn(Paint());
    DrawingFloors->emplace_back(&tile);
}

void GridManagerQueue::ClearDrawing() {
    // Only the paint and the list are reset. isDrawing, currentDrawFloor and currentPassenger keep
    // their values, so each caller sets what it needs afterwards.
    for (const Ref<GameObject>& tile : *DrawingFloors)
        if (GridFloor* floor = FloorOf(tile)) floor->SetOff();
    DrawingFloors->clear();
}

std::shared_ptr<Material> GridManagerQueue::Paint() const {
    // The colour's enum value is the index into DrawOnMats, so the order of the materials must
    // follow ColorType. A colour past the end of the list gives a null material.
    size_t i = static_cast<size_t>(currentColor);
    return i < DrawOnMats.size() ? DrawOnMats[i] : nullptr;
}

// ---- The walk ----------------------------------------------------------------------------------

void GridManagerQueue::PassengerStartWalking() {
    auto* passenger =
        currentPassenger ? currentPassenger->GetComponent<PassengerControl>() : nullptr;
    if (!passenger) return;  // nobody picked: nothing to send
    isWalking = true;
    passenger->StartWalking(DrawingFloors);
}

void GridManagerQueue::PassengerCompleteWalking() {
    // The list is emptied at the end of this method, so a second call for the same walk stops
    // here.
    if (DrawingFloors->empty()) return;
    GameObject* first = (*DrawingFloors)[0].get();
    GameObject* last = DrawingFloors->back().get();
    SortPoint* from = first ? PointOf(*first) : nullptr;
    SortPoint* to = last ? PointOf(*last) : nullptr;
    // The order matters: the old place is freed, the new one takes the passenger, and only then
    // does the old place run its check, with both points up to date. currentPassenger is cleared
    // last because PointAssign still needs it.
    if (from) from->PointEmpty();
    if (to) to->PointAssign(currentPassenger.get());
    if (from) from->PointCheck();
    // A walk that ends in the queue it began in skips this call; it is made only for a different
    // queue that was joined.
    if (startPath != endPath && endPath) endPath->EmptyPointCheck();
    ClearDrawing();
    isDrawing = false;
    isWalking = false;
    currentPassenger = nullptr;
}

}  // namespace ph
