#pragma once
#include <memory>

#include "platform/core/Core.h"
#include "platform/visual/Material.h"
#include "platform/visual/MeshRenderer.h"

namespace ph {

class SortPoint;

// One floor tile of the passenger mode: whether it may be drawn on, whether it is painted as part
// of the current drawing, and the sort point standing on it. What stands on a tile is learned
// from the overlaps present when the level starts.
class GridFloor : public Component {
    PH_COMPONENT(GridFloor)
  public:
    bool isWalkable = true;                 // may be drawn on; cleared by blocking overlaps
    bool isDrawed = false;                  // painted as part of the current drawing
    Ref<MeshRenderer> meshRenderer;         // the tile's renderer, found at creation
    std::shared_ptr<Material> oldMaterial;  // the renderer's material at creation
    bool withSortPoint = false;             // a sort point stands on this tile
    Ref<SortPoint> sortPoint;               // that sort point

    template <class V>
    void fields(V& v) {
        v("isWalkable", isWalkable);
        v("isDrawed", isDrawed);
        v("meshRenderer", meshRenderer);
        v("oldMaterial", oldMaterial);
        v("withSortPoint", withSortPoint);
        v("sortPoint", sortPoint);
    }
    template <class M>
    static void methods(M& m) {
        m("SetOff", &GridFloor::SetOff);
    }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    // Paints the tile with `newMat` unless it is painted already.
    void SetOn(std::shared_ptr<Material> newMat);
    // Gives a painted tile its own material back.
    void SetOff();
};

}  // namespace ph
