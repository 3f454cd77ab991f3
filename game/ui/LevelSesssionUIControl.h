#pragma once
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class Image;
class Text;
class LevelManager;

// The strip above the board: "LEVEL " and the level number, one picture per session of the
// level (passed or not yet reached), a marker over the current session's picture, and the
// hard-level caption and banner for hard sessions.
class LevelSesssionUIControl : public Component {
    PH_COMPONENT(LevelSesssionUIControl)
  public:
    // The marker over the current session's picture.
    Ref<GameObject> startPpl;
    // Not used.
    Ref<GameObject> endPpl;
    // Shows "LEVEL " and the level number.
    Ref<Text> startLevelText;
    // Not used.
    Ref<Text> nextLevelText;
    // The hard-level caption.
    Ref<GameObject> hardLevelTextObj;
    // One picture per session, in session order.
    std::vector<Ref<Image>> sessionImage;
    // A session not yet reached.
    std::string sessionNotPassedSprite;
    // A session passed or being played.
    std::string sessionPassedSprite;
    // The hard-level banner; its HardLevelObjControl runs when it becomes active.
    Ref<GameObject> HardLevelEffectObj;
    // Canvas units between the centres of neighbouring pictures. Above 0, the pictures of the
    // level's sessions are laid out centred in their parent and the spare ones hidden, so one HUD
    // serves levels of any length; 0 leaves the pictures as authored.
    float sessionImageSpacing = 0;
    // The level's sessions; found at creation.
    Ref<LevelManager> levelManager;

    template <class V>
    void fields(V& v) {
        v("startPpl", startPpl);
        v("endPpl", endPpl);
        v("startLevelText", startLevelText);
        v("nextLevelText", nextLevelText);
        v("hardLevelTextObj", hardLevelTextObj);
        v("sessionImage", sessionImage);
        v("sessionNotPassedSprite", sessionNotPassedSprite);
        v("sessionPassedSprite", sessionPassedSprite);
        v("HardLevelEffectObj", HardLevelEffectObj);
        v("sessionImageSpacing", sessionImageSpacing);
        v("levelManager", levelManager);
    }
    template <class M>
    static void methods(M& m) {
        m("SetLevel", &LevelSesssionUIControl::SetLevel);
        m("ShowHardLevelEffect", &LevelSesssionUIControl::ShowHardLevelEffect);
    }

    void Awake() override;

    // Shows "LEVEL <level>".
    void SetLevel(int level);
    // Marks sessions 1..sessionIndex passed, puts the marker over session sessionIndex and, for a
    // hard session, shows the hard-level banner after effectDelayTime seconds.
    void SetSession(int sessionIndex, float effectDelayTime, bool isHard);
    // Shows the banner and the caption (the delayed call "ShowHardLevelEffect").
    void ShowHardLevelEffect();

  private:
    // The number of pictures the level uses: one per session, or all without a level.
    size_t UsedPictures();
    void LayOutPictures(size_t used);
};

}  // namespace ph
