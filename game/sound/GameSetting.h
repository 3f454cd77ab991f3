#pragma once
#include <string>

#include "platform/core/Core.h"

namespace ph {

class Button;

// The level screen's settings menu: a button that folds out the sound, vibration and tips toggles.
// Each toggle flips the saved setting, stores it, swaps its picture and switches the live sound
// or haptics state. Starting, it brings the haptics switch and the pictures in line with the
// saved settings: the one place where the vibration setting reaches the haptics service.
class GameSetting : public Component {
    PH_COMPONENT(GameSetting)
  public:
    // The sound toggle.
    Ref<Button> SoundButton;
    // The vibration toggle.
    Ref<Button> VibrationButton;
    // The sound toggle's picture while sound is on.
    std::string SoundOnSprite;
    // The sound toggle's picture while sound is off.
    std::string SoundOffSprite;
    // The vibration toggle's picture while vibration is on.
    std::string VibrationOnSprite;
    // The vibration toggle's picture while vibration is off.
    std::string VibrationOffSprite;
    // The tips toggle (the first move shown and the obstacle cards).
    Ref<Button> TipsButton;
    // The tips toggle's pictures while tips are on and off.
    std::string TipsOnSprite;
    std::string TipsOffSprite;
    // Whether the two toggles are folded out.
    bool ifSettingShow = false;

    template <class V>
    void fields(V& v) {
        v("SoundButton", SoundButton);
        v("VibrationButton", VibrationButton);
        v("SoundOnSprite", SoundOnSprite);
        v("SoundOffSprite", SoundOffSprite);
        v("VibrationOnSprite", VibrationOnSprite);
        v("VibrationOffSprite", VibrationOffSprite);
        v("TipsButton", TipsButton);
        v("TipsOnSprite", TipsOnSprite);
        v("TipsOffSprite", TipsOffSprite);
        v("ifSettingShow", ifSettingShow);
    }
    template <class M>
    static void methods(M& m) {
        m("GetPreference", &GameSetting::GetPreference);
        m("SettingBtnTapped", &GameSetting::SettingBtnTapped);
        m("SoundBtnToggle", &GameSetting::SoundBtnToggle);
        m("VibrationBtnToggle", &GameSetting::VibrationBtnToggle);
        m("TipsBtnToggle", &GameSetting::TipsBtnToggle);
        m("OpenPrivacySetting", &GameSetting::OpenPrivacySetting);
    }

    void Start() override;

    // Sets the haptics switch and the off pictures from the saved settings.
    void GetPreference();
    // Folds the two toggles out or in.
    void SettingBtnTapped();
    // Flips, stores and applies the sound setting.
    void SoundBtnToggle();
    // Flips, stores and applies the vibration setting.
    void VibrationBtnToggle();
    // Flips and stores the tips setting (the tips read it as they show).
    void TipsBtnToggle();
    // The privacy button: does nothing.
    void OpenPrivacySetting() {}

  private:
    static void SetPicture(Ref<Button>& button, const std::string& sprite);
};

}  // namespace ph
