/*
 * Keeps a tile's drawing state: trigger overlaps decide whether it is walkable and which sort
 * point it holds, and painting swaps its renderer's material until SetOff restores the one saved
 * in Awake.
 */
#include "game/passenger/GridFloor.h"

#include "game/passenger/SortPoint.h"
#include "platform/physics/Collider.h"

namespace ph {

PH_DEFINE_COMPONENT(GridFloor)

void GridFloor::Awake() {
    meshRenderer = GetComponent<MeshRenderer>();
    if (meshRenderer) oldMaterial = meshRenderer->sharedMaterial();
}

void GridFloor::OnTriggerEnter(Collider& other) {
    GameObject& go = other.gameObject();
    if (go.layer == Layers::NameToLayer("NonWalkable")) {
        isWalkable = false;
    } else if (go.layer == Layers::NameToLayer("SortPoint") && !withSortPoint) {
        SortPoint* point = go.GetComponent<SortPoint>();
        if (!point) return;  // a collider on the layer without a point tells the tile nothing
        // The first sort point found is kept and later ones are ignored; a fixed place that is no
        // input also blocks drawing.
        withSortPoint = true;
        sortPoint = point;
        if (!point->isMovable && !point->isInput) isWalkable = false;
    }
}

void GridFloor::SetOn(std::shared_ptr<Material> newMat) {
    if (isDrawed) return;
    if (meshRenderer) meshRenderer->SetMaterial(std::move(newMat));
    isDrawed = true;
}

void GridFloor::SetOff() {
    if (!isDrawed) return;
    if (meshRenderer) meshRenderer->SetMaterial(oldMaterial);
    isDrawed = false;
}

}  // namespace ph
