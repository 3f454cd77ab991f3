#include "game/debug/DebugControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/economy/LivesManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneRing.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(DebugControl)

namespace {

// A speed of one decimal as the panel shows it: "0.2", "1", "2.5".
std::string SpeedLabel(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

void Show(const Ref<Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

void DebugControl::Start() {
    // The panel's window is usually hidden behind its toggle, so inactive children count.
    slider = GetComponentInChildren<Slider>(true);
    if (slider) {
        Ref<DebugControl> self(this);
        slider->onValueChanged.AddListener([self](float v) {
            if (DebugControl* panel = self.get()) panel->OnSpeedChange(v);
        });
    }
    CheckSavedValue();
    Show(TotalTimeText, DataManager::instance->totalTime);
    if (SceneNameText) SceneNameText->text = SceneManager::GetActiveScene().name;
}

float DebugControl::SpeedInRange(float speed) {
    if (!std::isfinite(speed)) return 1;
    return std::clamp(speed, 0.0f, kMaxSpeed);
}

void DebugControl::CheckSavedValue() {
    float value = SpeedInRange(Prefs::GetFloat(kSpeedKey, 1.0f));
    if (slider) slider->SetValue(value);
    OnSpeedChange(value);
}

void DebugControl::OnSpeedChange(float speed) {
    // Halves go to the even tenth (0.25 -> 0.2, 0.35 -> 0.4); adding 0 turns -0 into 0.
    float v = static_cast<float>(math::RoundHalfEven(SpeedInRange(speed) * 10.0f)) / 10.0f + 0.0f;
    if (SpeedText) SpeedText->text = SpeedLabel(v);
    Prefs::SetFloat(kSpeedKey, v);
    Time::SetTimeScale(v);
}

void DebugControl::BtnRestartSession() {
    if (LevelManager* levels = FindObjectOfType<LevelManager>()) levels->RestartCurrentSession();
}

void DebugControl::BtnNextSession() {
    if (LevelManager* levels = FindObjectOfType<LevelManager>()) levels->SessionPassed();
}

void DebugControl::BtnRestartLevel() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

// The level buttons walk the ring as the level's own buttons do, but never to the boot scene:
// after the ring's last scene comes scene 1.
void DebugControl::BtnNextLevel() {
    SceneManager::LoadScene(SceneRing::Next(SceneManager::GetActiveScene().buildIndex, 1));
}

void DebugControl::BtnPreviousLevel() {
    SceneManager::LoadScene(SceneRing::Previous(SceneManager::GetActiveScene().buildIndex));
}

void DebugControl::BtnStartGame() {
    StartCountTime();
}

void DebugControl::Add100Coin() {
    if (MoneyManager* money = FindObjectOfType<MoneyManager>()) money->DebugAddMoney(100);
}

void DebugControl::AddKey() {
    if (MoneyManager* money = FindObjectOfType<MoneyManager>()) money->DebugAddKey(1);
}

void DebugControl::AddPairs() {
    if (MoneyManager* money = FindObjectOfType<MoneyManager>()) money->DebugAddPairs(2);
}

// The lives component saves what it holds when its scene goes, so it is emptied first: otherwise
// the lives of before the wipe would be written back on the way to the boot scene. The game speed
// goes back to its default with its key, or a wiped game would boot frozen at speed 0.
void DebugControl::ResetAll() {
    for (LivesManager* lives : FindObjectsOfType<LivesManager>())
        lives->ResetPlayerPrefs();
    Prefs::DeleteAll();
    DataManager::FlushLogged();
    DataManager::instance->Load();
    Time::SetTimeScale(1);
    SceneManager::LoadScene(0);
}

void DebugControl::StartCountTime() {
    InvokeRepeating("UpdateTime", 0, 1);
}

void DebugControl::StopCountTime() {
    CancelInvoke();
}

void DebugControl::UpdateTime() {
    currentTime += 1;
    Show(TimeText, currentTime);
    DataManager::instance->totalTime += 1;
    Show(TotalTimeText, DataManager::instance->totalTime);
}

}  // namespace ph
