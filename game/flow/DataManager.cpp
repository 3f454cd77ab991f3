/*
 * Holds the one set of totals, switches and level progress that lasts across scenes, and moves it
 * to and from the preference store. The first instance to wake survives scene loads and calls
 * Load; the other methods then change the fields in memory and put them in Prefs. Save covers the
 * totals and switches, while level progress is written by the level methods.
 */
#include "game/flow/DataManager.h"

#include "game/flow/StoredNumbers.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/VarrowSdk.h"

namespace ph {

PH_DEFINE_COMPONENT(DataManager)

Ref<DataManager> DataManager::instance;

void DataManager::FlushLogged() {
    // A failed write is only logged; the values in memory stay as they are and play goes on.
    auto result = Prefs::Flush();
    if (!result.ok) Log::Warning("Could not save preferences: " + result.error);
}

void DataManager::Awake() {
    if (!instance) {
        DontDestroyOnLoad(gameObject());
        instance = this;
        Load();
    } else if (instance.get() != this) {
        // A scene that brings its own copy loses that whole object, so the totals in memory are
        // not replaced by a fresh Load.
        Destroy(&gameObject());
    }
}

void DataManager::Start() {
    Application::SetTargetFrameRate(60);
}

// A value of another kind reads as missing with a warning (a total below 0 too), so a damaged
// store is not saved back as a silent 0; the boot scene judges the level's number.
void DataManager::Load() {
    constexpr const char* kReader = "DataManager";
    // Only a stored 1 means off, so a missing value leaves sound and vibration on.
    m_isSoundOff = StoredInt(kReader, "Sound").value_or(0) == 1;
    m_isVibrationOff = StoredInt(kReader, "Vibration").value_or(0) == 1;
    currentMoney = StoredInt(kReader, "currentMoney", 0).value_or(0);
    currentPairs = StoredInt(kReader, "currentPairs", 0).value_or(0);
    currentKeys = StoredInt(kReader, "currentKeys", 0).value_or(0);
    currentPairsHome = StoredInt(kReader, "currentPairsHome", 0).value_or(0);
    buildLvIndex = StoredInt(kReader, "buildLvIndex").value_or(1);
}

// Does not write buildLvIndex, so saving money in mid-level leaves the stored progress alone.
void DataManager::Save() {
    Prefs::SetInt("Sound", m_isSoundOff ? 1 : 0);
    Prefs::SetInt("Vibration", m_isVibrationOff ? 1 : 0);
    Prefs::SetInt("currentMoney", currentMoney);
    Prefs::SetInt("currentPairs", currentPairs);
    Prefs::SetInt("currentKeys", currentKeys);
    Prefs::SetInt("currentPairsHome", currentPairsHome);
    FlushLogged();
}

// Sets the preference without flushing; a later FlushLogged writes it out.
void DataManager::SaveCoin(int coin) {
    currentMoney = coin;
    Prefs::SetInt("currentMoney", currentMoney);
}

void DataManager::LevelStart() {
    buildLvIndex = SceneManager::GetActiveScene().buildIndex;
    if (buildLvIndex > kLastLevelScene)
        buildLvIndex = 1;
    else if (isVarrowReady)
        VarrowSdk::Get().ReportLevelStart(VarrowLevelKind::Regular, buildLvIndex, nullptr, "");
    // Goes under a different key from the one Load reads, so starting a level does not change the
    // stored scene to resume.
    Prefs::SetInt("lastbuildindex", buildLvIndex);
    FlushLogged();
}

void DataManager::LevelCompleted() {
    // Winning scene 7 stores 8 as the next scene and reports 7 as completed; scene 20 would give
    // 21, which wraps to 1.
    buildLvIndex = SceneManager::GetActiveScene().buildIndex + 1;
    if (buildLvIndex > kLastLevelScene)
        buildLvIndex = 1;
    else if (isVarrowReady)
        VarrowSdk::Get().ReportLevelComplete(VarrowLevelKind::Regular, buildLvIndex - 1, nullptr,
                                             "");
    Prefs::SetInt("buildLvIndex", buildLvIndex);
    FlushLogged();
}

void DataManager::LevelPassed() {
    currentLevel += 1;
    Prefs::SetInt("currentLevel", currentLevel);
    buildLvIndex = SceneManager::GetActiveScene().buildIndex + 1;
    // Build indices run from 0 to the scene count minus 1. With 25 scenes, passing scene 23 stores
    // 24, and passing scene 24 stores 10.
    if (buildLvIndex < SceneManager::sceneCountInBuildSettings()) {
        Prefs::SetInt("buildLvIndex", buildLvIndex);
    } else {
        buildLvIndex = 10;
        Prefs::SetInt("buildLvIndex", 10);
    }
    FlushLogged();
}

void DataManager::LoadLastScene() {
    if (!isDebug) SceneManager::LoadScene(buildLvIndex);
}

}  // namespace ph
