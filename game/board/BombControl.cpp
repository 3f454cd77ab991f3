#include "game/board/BombControl.h"

#include "game/board/BoardRules.h"
#include "game/board/GridControl.h"
#include "game/characters/CameraShake.h"
#include "game/sound/SoundManager.h"
#include "platform/visual/Camera.h"
#include "platform/visual/TextMesh.h"

namespace ph {

PH_DEFINE_COMPONENT(BombControl)

void BombControl::InitalSetup(int step, GridControl* gridControl) {
    totalStep = step;
    parentGird = gridControl;
    SetDisplay();
}

// The count turns to the warning colour on the last move, so the player sees the danger.
void BombControl::SetDisplay() {
    if (!currentNumText) return;
    currentNumText->text = std::to_string(totalStep);
    currentNumText->color = totalStep <= 1 ? lastMoveColor : countColor;
}

void BombControl::StepPass() {
    if (isExploded) return;
    bool explodes = BombCountsDown(totalStep, isActivated);
    SetDisplay();
    if (explodes) Bomb();
}

void BombControl::Bomb() {
    if (isExploded) return;
    isExploded = true;
    parentGird->BombExploded();
    ExplodeEffect();
}

static void ShowParts(BombControl& bomb, bool shown) {
    if (bomb.BombObj) bomb.BombObj->SetActive(shown);
    if (bomb.currentNumText) bomb.currentNumText->gameObject().SetActive(shown);
}

void BombControl::BombHide() {
    isActivated = false;
    ShowParts(*this, false);
}

// An exploded bomb stays gone: undo of the move in which it went off (a button board's scissors
// group whose later figure carried it) brings its figure back, not the bomb.
void BombControl::BombReappear() {
    isActivated = true;
    if (!isExploded) ShowParts(*this, true);
}

void BombControl::BackFunction() {
    totalStep += 1;
    SetDisplay();
}

void BombControl::ExplodeEffect() {
    GameObject* effect = nullptr;
    if (explodeParticleObj) {
        effect = Instantiate(*explodeParticleObj, &parentGird->transform());
        effect->transform().SetPosition(BombObj ? BombObj->transform().position()
                                                : transform().position());
    }
    ShowParts(*this, false);
    SoundManager& sound = *SoundManager::instance;
    sound.PlaySingle(sound.audio_bomb);
    sound.PlayVibration_Middle();
    if (Camera* cam = Camera::main())
        if (auto* shake = cam->GetComponent<CameraShake>()) shake->enabled = true;
    if (effect) Destroy(effect, 5);
}

}  // namespace ph
