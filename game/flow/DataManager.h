#pragma once
#include "platform/core/Core.h"

namespace ph {

// What outlives a scene: currency totals, the level scene to open next, the sound and vibration
// switches and whether the publisher SDK is ready. The only reader of those preference keys.
class DataManager : public Component {
    PH_COMPONENT(DataManager)
  public:
    static Ref<DataManager> instance;

    bool m_isSoundOff = false;      // sound is switched off (saved under "Sound")
    bool m_isVibrationOff = false;  // vibration is switched off (saved under "Vibration")
    int currentLevel = 0;  // levels passed in this run (written to the store, never read back)
    int currentMoney = 0;  // the saved money
    int currentKeys = 0;   // the saved keys
    int currentPairs = 0;  // the saved pairs
    // A further saved pairs count; loaded and saved, read by nothing else.
    int currentPairsHome = 0;
    int buildLvIndex = 0;           // the build number of the level scene the boot scene opens
    int unlockedLv = 0;             // kept for saves; nothing reads it
    bool isDebug = false;           // LoadLastScene does nothing (a tester stays where they are)
    int totalTime = 0;              // seconds the testers' panel counted this run (not saved)
    bool isInLevelSetting = false;  // kept for saves; nothing reads it
    bool isVarrowReady = false;     // the publisher SDK said it is ready; reports wait for it

    template <class V>
    void fields(V& v) {
        v("m_isSoundOff", m_isSoundOff);
        v("m_isVibrationOff", m_isVibrationOff);
        v("currentLevel", currentLevel);
        v("currentMoney", currentMoney);
        v("currentKeys", currentKeys);
        v("currentPairs", currentPairs);
        v("currentPairsHome", currentPairsHome);
        v("buildLvIndex", buildLvIndex);
        v("unlockedLv", unlockedLv);
        v("isDebug", isDebug);
        v("totalTime", totalTime);
        v("isInLevelSetting", isInLevelSetting);
        v("isVarrowReady", isVarrowReady);
    }
    template <class M>
    static void methods(M& m) {
        m("Load", &DataManager::Load);
        m("Save", &DataManager::Save);
        m("SaveCoin", static_cast<void (DataManager::*)(int)>(&DataManager::SaveCoin));
        m("LevelStart", &DataManager::LevelStart);
        m("LevelCompleted", &DataManager::LevelCompleted);
        m("LevelFailed", &DataManager::LevelFailed);
        m("LevelPassed", &DataManager::LevelPassed);
        m("LoadLastScene", &DataManager::LoadLastScene);
    }

    void Awake() override;
    void Start() override;

    void Load();
    void Save();
    void SaveCoin(int coin);
    void SaveCoin() {}
    void LevelStart();
    void LevelCompleted();
    void LevelFailed() {}
    void LevelPassed();
    void LoadLastScene();
    // Writes the preference store, logging a warning when it cannot.
    static void FlushLogged();

    // The highest level scene number; progress wraps to 1 after it.
    static constexpr int kLastLevelScene = 20;
};

}  // namespace ph
