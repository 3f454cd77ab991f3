/*
 * Keeps a row of session pictures, a marker and the hard-level caption in step with the session
 * being played. Awake finds the level, whose session count decides how many pictures UsedPictures
 * grants and LayOutPictures spreads out. SetSession then sets the sprites, moves the marker and
 * either schedules or hides the hard-level display.
 */
#include "game/ui/LevelSesssionUIControl.h"

#include "game/flow/LevelManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(LevelSesssionUIControl)

void LevelSesssionUIControl::Awake() {
    levelManager = FindObjectOfType<LevelManager>();
}

void LevelSesssionUIControl::SetLevel(int level) {
    if (startLevelText) startLevelText->text = "LEVEL " + std::to_string(level);
}

size_t LevelSesssionUIControl::UsedPictures() {
    if (!levelManager || levelManager->totalSessionsCount <= 0) return sessionImage.size();
    size_t sessions = static_cast<size_t>(levelManager->totalSessionsCount);
    if (sessions > sessionImage.size())
        Log::Warning("The level has " + std::to_string(sessions) + " sessions but its HUD only " +
                     std::to_string(sessionImage.size()) + " session pictures");
    return std::min(sessions, sessionImage.size());
}

void LevelSesssionUIControl::LayOutPictures(size_t used) {
    for (size_t i = 0; i < sessionImage.size(); ++i) {
        Image* image = sessionImage[i].get();
        if (!image) continue;
        image->gameObject().SetActive(i < used);
        RectTransform* rt = image->GetComponent<RectTransform>();
        if (!rt || i >= used) continue;
        // Centres the row on x = 0: three pictures at spacing 100 land on -100, 0 and 100. The i
        // >= used test above also keeps the unsigned used - 1 from wrapping below zero.
        float x = (static_cast<float>(i) - static_cast<float>(used - 1) / 2) * sessionImageSpacing;
        rt->SetAnchoredPosition(Vector2(x, rt->anchoredPosition.y));
    }
}

void LevelSesssionUIControl::SetSession(int sessionIndex, float effectDelayTime, bool isHard) {
    // Comes before the marker is placed, because the marker copies the world x of a picture that
    // this may move.
    if (sessionImageSpacing > 0) LayOutPictures(UsedPictures());
    for (size_t i = 0; i < sessionImage.size(); ++i)
        if (Image* image = sessionImage[i].get())
            image->sprite = static_cast<int>(i) <= sessionIndex - 1 ? sessionPassedSprite
                                                                    : sessionNotPassedSprite;
    // Sessions count from 1 and pictures from 0: session 2 marks pictures 0 and 1 passed and puts
    // the marker on picture 1. Session 0 marks none, yet the marker still goes to picture 0.
    size_t current = static_cast<size_t>(std::max(sessionIndex - 1, 0));
    if (startPpl && current < sessionImage.size() && sessionImage[current]) {
        Transform& marker = startPpl->transform();
        float x = sessionImage[current]->transform().position().x;
        marker.SetPosition(Vector3(x, marker.position().y, 0));
    }
    if (isHard)
        Invoke("ShowHardLevelEffect", effectDelayTime);
    else if (hardLevelTextObj)
        hardLevelTextObj->SetActive(false);
}

void LevelSesssionUIControl::ShowHardLevelEffect() {
    if (HardLevelEffectObj) HardLevelEffectObj->SetActive(true);
    if (hardLevelTextObj) hardLevelTextObj->SetActive(true);
}

}  // namespace ph
