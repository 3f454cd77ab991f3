/*
 * Keeps one DataManager alive across scene loads and mirrors its fields in the preference store.
 * The first instance fills them in Awake; later, Save and the level methods set preference values
 * and then flush them. SaveCoin does not flush, so its value waits for the next flush.
 */
#include "game/flow/DataManager.h"

#include "platform/prefs/Prefs.h"
#include "platform/services/VarrowSdk.h"

namespace ph {

PH_DEFINE_COMPONENT(DataManager)

Ref<DataManager> DataManager::instance;

void DataManager::FlushLogged() {
    auto result = Prefs::Flush();
    if (!result.ok) Log::Warning("Could not save preferences: " + result.error);
}

void DataManager::Awake() {
    if (!instance) {
        DontDestroyOnLoad(gameObject());
        instance = this;
        Load();
    } else if (instance.get() != this) {
        // A second copy removes its whole game object, so the first one's totals in memory stay in
        // use.
        Destroy(&gameObject());
    }
}

void DataManager::Start() {
    Application::SetTargetFrameRate(60);
}

// With an empty store the totals are 0, sound and vibration are on, and the scene to open is 1.
void DataManager::Load() {
    m_isSoundOff = Prefs::GetInt("Sound", 0) == 1;
    m_isVibrationOff = Prefs::GetInt("Vibration", 0) == 1;
    currentMoney = Prefs::GetInt("currentMoney", 0);
    currentPairs = Prefs::GetInt("currentPairs", 0);
    currentKeys = Prefs::GetInt("currentKeys", 0);
    currentPairsHome = Prefs::GetInt("currentPairsHome", 0);
    buildLvIndex = Prefs::GetInt("buildLvIndex", 1);
}

void DataManager::Save() {
    Prefs::SetInt("Sound", m_isSoundOff ? 1 : 0);
    Prefs::SetInt("Vibration", m_isVibrationOff ? 1 : 0);
    Prefs::SetInt("currentMoney", currentMoney);
    Prefs::SetInt("currentPairs", currentPairs);
    Prefs::SetInt("currentKeys", currentKeys);
    Prefs::SetInt("currentPairsHome", currentPairsHome);
    FlushLogged();
}

void DataManager::SaveCoin(int coin) {
    currentMoney = coin;
    Prefs::SetInt("currentMoney", currentMoney);
}

// The scene goes under its own key, so starting a level leaves the stored "buildLvIndex" as it
// was.
void DataManager::LevelStart() {
    buildLvIndex = SceneManager::GetActiveScene().buildIndex;
    if (buildLvIndex > kLastLevelScene)
        buildLvIndex = 1;
    else if (isVarrowReady)
        VarrowSdk::Get().ReportLevelStart(VarrowLevelKind::Regular, buildLvIndex, nullptr, "");
    Prefs::SetInt("lastbuildindex", buildLvIndex);
    FlushLogged();
}

// The index moves on before the report, hence the minus one there: winning scene 7 stores 8 and
// reports 7. Winning scene 20 gives 21, which wraps to 1.
void DataManager::LevelCompleted() {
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
    // Build numbers start at 0, so with 12 scenes 11 is still valid, while 12 falls back to 10.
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
