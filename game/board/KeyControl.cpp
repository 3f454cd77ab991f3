#include "game/board/KeyControl.h"

#include "game/board/CageControl.h"
#include "game/board/GridControl.h"
#include "game/board/PairTag.h"
#include "game/sound/SoundManager.h"

namespace ph {

PH_DEFINE_COMPONENT(KeyControl)

// Claims the first unclaimed cage. Keys and cages pair within their own session, in cell order,
// so a board with several pairs always pairs the same way (and never reaches into a session that
// is still sliding off screen). The key and its cage then wear the colour of the pair's place
// among the session's cages, so the player sees which key opens which cage.
void KeyControl::Start() {
    if (relatedCage) return;
    Transform* session = transform().parent() ? transform().parent()->parent() : nullptr;
    std::vector<CageControl*> cages = session ? session->GetComponentsInChildren<CageControl>()
                                              : FindObjectsOfType<CageControl>();
    for (size_t i = 0; i < cages.size(); ++i) {
        CageControl* cage = cages[i];
        if (cage->isAssigned) continue;
        relatedCage = cage;
        cage->isAssigned = true;
        for (PairTag* tag : {GetComponent<PairTag>(), cage->GetComponent<PairTag>()})
            if (tag) tag->SetPair(static_cast<int>(i));
        return;
    }
}

void KeyControl::Collect() {
    if (isCollected) return;
    isCollected = true;
    if (relatedCage) relatedCage->Broken();
    SoundManager& sound = *SoundManager::instance;
    sound.PlaySingle(sound.audio_key);
    if (collectedEffect) {
        GameObject* effect = Instantiate(
            *collectedEffect, transform().position() + Vector3(0, 1, 0), math::Identity());
        Destroy(effect, 3);
    }
    if (keyObj) keyObj->SetActive(false);
}

void KeyControl::KeyBack() {
    if (!isCollected) return;
    isCollected = false;
    if (keyObj) keyObj->SetActive(true);
    if (relatedCage) relatedCage->CageBack();
}

}  // namespace ph
