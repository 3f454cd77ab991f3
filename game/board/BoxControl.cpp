#include "game/board/BoxControl.h"

#include "game/board/ThrownPieces.h"

namespace ph {

PH_DEFINE_COMPONENT(BoxControl)

void BoxControl::Broken() {
    if (isBroken) return;
    isBroken = true;
    if (oringalObj) oringalObj->SetActive(false);
    if (brokenObj) {
        brokenObj->SetActive(true);
        // The pieces go to the root of the box's hierarchy (the session), which outlives the box.
        // A box that is its own root would take them along, so they go to the top level then.
        Transform* root = &transform().root();
        ThrowPieces(brokenObj->transform().children(), root == &transform() ? nullptr : root);
    }
    Destroy(&gameObject());
}

}  // namespace ph
