#pragma once
#include "platform/core/Core.h"

namespace ph {

class Text;
class Slider;

// The testers' panel of a level: jumps between sessions and levels, grants currency, wipes every
// saved value, sets the game speed (kept in the preference store under "walkingSpeed") and shows
// the seconds played in this level and in the whole run.
class DebugControl : public Component {
    PH_COMPONENT(DebugControl)
  public:
    // Shows the seconds counted in this scene.
    Ref<Text> TimeText;
    // The seconds counted in this scene.
    int currentTime = 0;
    // Shows the seconds counted by every panel during the run (DataManager.totalTime).
    Ref<Text> TotalTimeText;
    // Shows the game speed in effect.
    Ref<Text> SpeedText;
    // The game-speed slider; the first one on the panel, found before the first frame.
    Ref<Slider> slider;
    // Shows the current scene's name.
    Ref<Text> SceneNameText;

    template <class V>
    void fields(V& v) {
        v("TimeText", TimeText);
        v("currentTime", currentTime);
        v("TotalTimeText", TotalTimeText);
        v("SpeedText", SpeedText);
        v("slider", slider);
        v("SceneNameText", SceneNameText);
    }
    template <class M>
    static void methods(M& m) {
        m("CheckSavedValue", &DebugControl::CheckSavedValue);
        m("OnSpeedChange", &DebugControl::OnSpeedChange);
        m("BtnRestartSession", &DebugControl::BtnRestartSession);
        m("BtnNextSession", &DebugControl::BtnNextSession);
        m("BtnRestartLevel", &DebugControl::BtnRestartLevel);
        m("BtnNextLevel", &DebugControl::BtnNextLevel);
        m("BtnPreviousLevel", &DebugControl::BtnPreviousLevel);
        m("BtnStartGame", &DebugControl::BtnStartGame);
        m("Add100Coin", &DebugControl::Add100Coin);
        m("AddKey", &DebugControl::AddKey);
        m("AddPairs", &DebugControl::AddPairs);
        m("ResetAll", &DebugControl::ResetAll);
        m("StartCountTime", &DebugControl::StartCountTime);
        m("StopCountTime", &DebugControl::StopCountTime);
        m("UpdateTime", &DebugControl::UpdateTime);
    }

    void Start() override;

    // Applies the saved game speed (1 when none is saved) to the slider and the game.
    void CheckSavedValue();
    // Brings the speed into the slider's range (SpeedInRange), rounds it to one decimal (halves
    // to even), shows, saves and applies it.
    void OnSpeedChange(float speed);
    // Replaces the current session with a fresh copy.
    void BtnRestartSession();
    // Moves on to the next session (after the last one, the level is won).
    void BtnNextSession();
    // Loads the current scene again.
    void BtnRestartLevel();
    // Loads the next scene of the ring (after its last scene, scene 1); never the boot scene.
    void BtnNextLevel();
    // Loads the previous scene of the ring (before scene 1, its last); never the boot scene.
    void BtnPreviousLevel();
    // Starts one more play-time clock.
    void BtnStartGame();
    // Grants 100 money.
    void Add100Coin();
    // Grants one key.
    void AddKey();
    // Grants two pairs.
    void AddPairs();
    // Deletes every saved value and starts the game again from the boot scene.
    void ResetAll();
    // Starts a clock that counts a second at once and then every second.
    void StartCountTime();
    // Stops every clock of this panel.
    void StopCountTime();
    // One second more in this scene and in the run.
    void UpdateTime();

    // The preference key of the chosen game speed.
    static constexpr const char* kSpeedKey = "walkingSpeed";
    // The fastest game speed, the top of the slider (its bottom is 0).
    static constexpr float kMaxSpeed = 3;
    // A game speed as the slider can set it: one past the range is its nearest end, one that is
    // not a number (NaN, an infinity: a damaged save or a script) the default 1.
    static float SpeedInRange(float speed);
};

}  // namespace ph
