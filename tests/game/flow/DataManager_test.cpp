// The saved progress as the data component reads it back: a key of another kind than its own (a
// damaged or hand-edited store) or a total below 0 reads as missing, with a warning that names
// the key, and the next save writes it again as an integer.
#include <functional>

#include "game/flow/DataManager.h"
#include "platform/prefs/Prefs.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class DataTest : public LevelTest {
  protected:
    DataManager& Data() {
        if (!DataManager::instance) GameObject::Create("Data")->AddComponent<DataManager>();
        return *DataManager::instance;
    }
    static bool Warned(const std::string& key) {
        for (const auto& l : Log::Lines())
            if (l.level == Log::Level::Warning && l.text.find(key) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(DataTest, StoredValuesOfTheWrongKindOrBelowZeroReadAsMissing) {
    struct Case {
        const char* what;
        const char* key;
        std::function<void()> store;
        std::function<int(const DataManager&)> read;
        int expected;  // what the field holds after Load
    };
    auto money = [](const DataManager& d) { return d.currentMoney; };
    const std::vector<Case> cases = {
        {"money as text", "currentMoney", [] { Prefs::SetString("currentMoney", "250"); }, money,
         0},
        {"money as a float", "currentMoney", [] { Prefs::SetFloat("currentMoney", 250); }, money,
         0},
        {"money below 0", "currentMoney", [] { Prefs::SetInt("currentMoney", -40); }, money, 0},
        {"pairs below 0", "currentPairs", [] { Prefs::SetInt("currentPairs", -1); },
         [](const DataManager& d) { return d.currentPairs; }, 0},
        {"keys as text", "currentKeys", [] { Prefs::SetString("currentKeys", "3"); },
         [](const DataManager& d) { return d.currentKeys; }, 0},
        {"home pairs as a float", "currentPairsHome",
         [] { Prefs::SetFloat("currentPairsHome", 1.5f); },
         [](const DataManager& d) { return d.currentPairsHome; }, 0},
        {"the level as text", "buildLvIndex", [] { Prefs::SetString("buildLvIndex", "7"); },
         [](const DataManager& d) { return d.buildLvIndex; }, 1},
        {"the sound switch as text", "Sound", [] { Prefs::SetString("Sound", "1"); },
         [](const DataManager& d) { return d.m_isSoundOff ? 1 : 0; }, 0},
        {"the vibration switch as a float", "Vibration", [] { Prefs::SetFloat("Vibration", 1); },
         [](const DataManager& d) { return d.m_isVibrationOff ? 1 : 0; }, 0},
    };
    DataManager& data = Data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        c.store();
        Log::Clear();
        data.Load();
        EXPECT_EQ(c.read(data), c.expected);
        EXPECT_TRUE(Warned(c.key));
        data.Save();
        if (std::string(c.key) != "buildLvIndex") {  // written by a level's win, not by Save
            EXPECT_EQ(Prefs::GetInt(c.key, -99), c.expected);
        }
    }
}

// What the rules allow loads as it is, without a word: totals from 0 up (the largest int
// included), any whole number for the switches (only 1 means off) and for the level (the boot
// scene judges the number).
TEST_F(DataTest, StoredValuesOfTheirOwnKindLoadAsTheyAre) {
    DataManager& data = Data();
    Prefs::DeleteAll();
    Prefs::SetInt("currentMoney", 2147483647);
    Prefs::SetInt("currentPairs", 0);
    Prefs::SetInt("currentKeys", 12);
    Prefs::SetInt("Sound", 2);
    Prefs::SetInt("Vibration", 1);
    Prefs::SetInt("buildLvIndex", 57);
    Log::Clear();
    data.Load();
    EXPECT_EQ(data.currentMoney, 2147483647);
    EXPECT_EQ(data.currentPairs, 0);
    EXPECT_EQ(data.currentKeys, 12);
    EXPECT_FALSE(data.m_isSoundOff);
    EXPECT_TRUE(data.m_isVibrationOff);
    EXPECT_EQ(data.buildLvIndex, 57);
    for (const auto& l : Log::Lines())
        EXPECT_NE(l.level, Log::Level::Warning) << l.text;
}

}  // namespace
}  // namespace ph::test
