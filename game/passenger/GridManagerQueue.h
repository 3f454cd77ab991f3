#pragma once
#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"
#include "platform/visual/Material.h"

namespace ph {

class GridFloor;
class SorterPath;

// The tiles of a drawing, in order. The floor controller and the walking passenger hold the same
// list: when the walk ends and the controller empties it, the passenger's walk list is empty too.
using TileList = std::vector<Ref<GameObject>>;

// The floor drawing controller of a passenger level: reads the touch every frame, paints the
// path the player draws from a passenger on a movable point, sends the passenger walking when
// the path reaches a free input point, and moves its registration when the walk ends.
class GridManagerQueue : public Component {
    PH_COMPONENT(GridManagerQueue)
  public:
    bool isGameStarted = false;                         // touches are ignored while false
    TemplateRef<GameObject> GridObject;                 // the floor tile the generator copies
    int Xnum = 0;                                       // generated tiles along x
    int Ynum = 0;                                       // generated tiles along z
    float GridWidth = 1;                                // tile pitch; the exact neighbour distance
    bool isSettingFloor = false;                        // generate the floor before the first frame
    std::vector<std::shared_ptr<Material>> DrawOnMats;  // the paint for each ColorType
    LayerMask GridFloorLayers;                          // what touch rays hit: the tiles
    Ref<GameObject> currentDrawFloor;                   // the tile at the growing end
    std::shared_ptr<TileList> DrawingFloors = std::make_shared<TileList>();  // the drawing
    bool isDrawing = false;                                                  // a drawing exists
    bool isWalking = false;                    // a passenger walks the drawing
    Ref<GameObject> currentPassenger;          // the picked passenger
    ColorType currentColor = ColorType::Blue;  // the picked passenger's colour
    Ref<SorterPath> startPath;                 // the queue the drawing starts in
    Ref<SorterPath> endPath;                   // the queue whose input ends the drawing

    template <class V>
    void fields(V& v) {
        v("isGameStarted", isGameStarted);
        v("GridObject", GridObject);
        v("Xnum", Xnum);
        v("Ynum", Ynum);
        v("GridWidth", GridWidth);
        v("isSettingFloor", isSettingFloor);
        v("DrawOnMats", DrawOnMats);
        v("GridFloorLayers", GridFloorLayers);
        v("currentDrawFloor", currentDrawFloor);
        v.Property("DrawingFloors", [this] { return *DrawingFloors; });
        v("isDrawing", isDrawing);
        v("isWalking", isWalking);
        v("currentPassenger", currentPassenger);
        v("currentColor", currentColor);
        v("startPath", startPath);
        v("endPath", endPath);
    }
    template <class M>
    static void methods(M& m) {
        m("SetGrid", &GridManagerQueue::SetGrid);
        m("PassengerStartWalking", &GridManagerQueue::PassengerStartWalking);
        m("PassengerCompleteWalking", &GridManagerQueue::PassengerCompleteWalking);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The floor generator: Xnum × Ynum copies of GridObject under a new parent.
    void SetGrid();
    // Sends the picked passenger along the drawing.
    void PassengerStartWalking();
    // The walk has reached the end of the drawing: the passenger changes queues.
    void PassengerCompleteWalking();

  private:
    GameObject* TouchedTile() const;
    void TouchDown(GameObject& tile);
    void Drag();
    bool IsNeighbour(const GameObject& tile) const;
    void StartDrawing(GameObject& tile);
    void ExtendDrawing(GameObject& tile);
    void ClearDrawing();
    std::shared_ptr<Material> Paint() const;
};

}  // namespace ph
