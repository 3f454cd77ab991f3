/*
 * Ties the settings buttons to the state behind them. Sound and vibration are "off" flags in
 * DataManager, mirrored into Prefs as 1 for off, while tips are read and written through Tutorial.
 * SoundManager reads its flag back from DataManager, so a toggle has to flip that flag before
 * calling it. Haptics is told its new state directly.
 */
#include "game/sound/GameSetting.h"

#include "game/flow/DataManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/Tutorial.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ph {

PH_DEFINE_COMPONENT(GameSetting)

void GameSetting::Start() {
    GetPreference();
}

// An unset button or one without an image is passed over, so callers need no checks of their own.
void GameSetting::SetPicture(Ref<Button>& button, const std::string& sprite) {
    if (!button) return;
    if (Ref<Image> image = button->image()) image->sprite = sprite;
}

// Only settings that are off change a picture here; a button whose setting is on keeps the picture
// it already has.
void GameSetting::GetPreference() {
    DataManager& data = *DataManager::instance;
    if (data.m_isVibrationOff) {
        Haptics::SetHapticsEnabled(false);
        SetPicture(VibrationButton, VibrationOffSprite);
    } else {
        Haptics::SetHapticsEnabled(true);
    }
    if (data.m_isSoundOff) SetPicture(SoundButton, SoundOffSprite);
    if (!Tutorial::TipsOn()) SetPicture(TipsButton, TipsOffSprite);
}

void GameSetting::SettingBtnTapped() {
    // Kept from before the flip: with the menu folded in, wasShown is false, ifSettingShow becomes
    // true and the buttons get SetActive(true).
    bool wasShown = ifSettingShow;
    ifSettingShow = !ifSettingShow;
    if (SoundButton) SoundButton->gameObject().SetActive(!wasShown);
    if (VibrationButton) VibrationButton->gameObject().SetActive(!wasShown);
    if (TipsButton) TipsButton->gameObject().SetActive(!wasShown);
}

void GameSetting::SoundBtnToggle() {
    DataManager& data = *DataManager::instance;
    data.m_isSoundOff = !data.m_isSoundOff;
    Prefs::SetInt("Sound", data.m_isSoundOff ? 1 : 0);
    if (data.m_isSoundOff) {
        SetPicture(SoundButton, SoundOffSprite);
        SoundManager::instance->SoundOff();
    } else {
        SetPicture(SoundButton, SoundOnSprite);
        SoundManager::instance->SoundOn();
    }
}

void GameSetting::VibrationBtnToggle() {
    DataManager& data = *DataManager::instance;
    data.m_isVibrationOff = !data.m_isVibrationOff;
    Prefs::SetInt("Vibration", data.m_isVibrationOff ? 1 : 0);
    if (data.m_isVibrationOff) {
        SetPicture(VibrationButton, VibrationOffSprite);
        Haptics::SetHapticsEnabled(false);
    } else {
        SetPicture(VibrationButton, VibrationOnSprite);
        Haptics::SetHapticsEnabled(true);
    }
}

void GameSetting::TipsBtnToggle() {
    bool on = !Tutorial::TipsOn();
    Tutorial::SetTipsOn(on);
    SetPicture(TipsButton, on ? TipsOnSprite : TipsOffSprite);
}

}  // namespace ph
