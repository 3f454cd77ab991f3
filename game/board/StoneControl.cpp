#include "game/board/StoneControl.h"

#include "game/board/GridControl.h"
#include "game/board/ThrownPieces.h"

namespace ph {

PH_DEFINE_COMPONENT(StoneControl)

void StoneControl::Awake() {
    SetGrids();
}

void StoneControl::SetGrids() {
    for (const auto& cell : relatedGrids)
        if (cell) cell->SetStone(this);
}

Routine StoneControl::StoneBroken(float delayTime) {
    co_await Seconds{delayTime};
    for (const auto& cell : relatedGrids)
        if (cell) cell->SetUnstone();  // a cell gone meanwhile has nothing to free
    Broken();
}

void StoneControl::Broken() {
    if (isBroken) return;
    isBroken = true;
    if (oringalObj) oringalObj->SetActive(false);
    if (!brokenObj) return;
    // The broken stone's template is laid out around its own origin, which stands for the
    // stone: the copy takes the stone's placement, so the pieces burst from where it stood (and
    // over every cell of a stone that covers several). The emptied copy goes once its pieces
    // are out.
    GameObject* broken = Instantiate(*brokenObj, transform().position(), transform().rotation());
    broken->transform().localScale = transform().lossyScale();
    broken->SetActive(true);
    ThrowPieces(broken->transform().children(), transform().parent());
    Destroy(broken);
}

void StoneControl::StoneBack() {
    StopAllCoroutines();
    SetGrids();
    if (oringalObj) oringalObj->SetActive(true);
    isBroken = false;
}

}  // namespace ph
