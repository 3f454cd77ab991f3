/*
 * Opens and closes a cage, keeping its model, its own flag and its cell in agreement. Broken and
 * CageBack are opposites guarded by isBroken, so a repeated call does nothing, and both report to
 * parentGrid, which has to be set first. Opening also throws ten pieces, each flown and then
 * destroyed by a coroutine of its own.
 */
#include "game/board/CageControl.h"

#include "game/board/GridControl.h"
#include "platform/services/Haptics.h"

namespace ph {

PH_DEFINE_COMPONENT(CageControl)

void CageControl::SetGridParent(GridControl* gridControl) {
    parentGrid = gridControl;
}

void CageControl::Broken() {
    if (isBroken) return;
    isBroken = true;
    if (oringalObj) oringalObj->SetActive(false);
    parentGrid->CageBroken();
    Haptics::PlayPreset(HapticPreset::RigidImpact);
    // The cell already counts as open here, so a short template list costs only the flying pieces.
    if (brokenPiecesObj.size() < 3) return;
    Transform* cell = transform().parent();
    const Vector3 up(0, 1, 0);
    for (int n = 0; n < 10; ++n) {
        int k = Random::Range(0, 3);
        GameObject* piece = Instantiate(*brokenPiecesObj[static_cast<size_t>(k)]);
        piece->transform().SetParent(cell);
        piece->transform().SetPosition(transform().position() + 0.5f * up +
                                       0.5f * Random::insideUnitSphere());
        piece->transform().SetRotation(Random::rotation());
        float f = Random::Range(1.2f, 1.5f);
        Vector3 target =
            f * (piece->transform().position() + Random::insideUnitSphere()) + 0.5f * up;
        StartCoroutine(MovePieceCoro(piece, target, 3));
    }
}

void CageControl::CageBack() {
    if (!isBroken) return;
    isBroken = false;
    if (oringalObj) oringalObj->SetActive(true);
    parentGrid->CageBack();
}

// The piece is held by handle: one that went with its cell ends the flight quietly.
Routine CageControl::MovePieceCoro(Ref<GameObject> piece, Vector3 tarPos, float Speed) {
    if (!piece) co_return;
    Vector3 start = piece->transform().position();
    float dist = math::Distance(tarPos, start);
    // Share of the path covered per physics step: speed 3 over a distance of 6 at 0.02 s gives
    // 0.01. With no distance, 2.0 is past 1 at once, so the loop ends after a single placement.
    float step = dist > 0 ? Speed / dist * Time::fixedDeltaTime() : 2.0f;
    float t = step;
    for (;;) {
        piece->transform().SetPosition(math::Lerp(start, tarPos, t));
        co_await NextPhysicsStep{};
        if (!piece) co_return;
        if (t <= 1)
            t += step;
        else
            break;
    }
    Destroy(piece.get());
}

}  // namespace ph
