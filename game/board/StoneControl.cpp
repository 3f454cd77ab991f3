#include "game/board/StoneControl.h"

#include "game/board/GridControl.h"
#include "platform/physics/Rigidbody.h"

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
    GameObject* broken = Instantiate(*brokenObj);
    broken->SetActive(true);
    std::vector<Transform*> pieces = broken->transform().children();
    for (Transform* piece : pieces) {
        piece->SetParent(transform().parent());
        float r = Random::Range(1.0f, 1.5f);
        if (auto* body = piece->GetComponent<Rigidbody>())
            body->AddForce(r * 8.0f * Random::insideUnitSphere(), ForceMode::Impulse);
        Destroy(&piece->gameObject(), Random::Range(0.5f, 1.5f));
    }
}

void StoneControl::StoneBack() {
    StopAllCoroutines();
    SetGrids();
    if (oringalObj) oringalObj->SetActive(true);
    isBroken = false;
}

}  // namespace ph
