// The page's storage path on a storage area in memory: what the page does with the saved text
// before the store opens it, and after every save.
#include "platform/web/WebStorage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsFormat.h"
#include "platform/web/MemoryStorage.h"
#include "tests/platform/prefs/TestDir.h"

namespace ph {
namespace {

const std::string kDamaged1 = "pairhop.prefs.json.corrupt-1";
const std::string kDamaged2 = "pairhop.prefs.json.corrupt-2";

// A save whose first entry holds a number no double holds, with the level and money after it.
std::string DamagedSave(int money) {
    return R"({"format": "pairhop-prefs", "values": {"a": {"float": 1e400}, "buildLvIndex": )"
           R"({"int": 7}, "currentMoney": {"int": )" +
           std::to_string(money) + R"(}}, "version": 1})";
}

class WebStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Prefs::Close();
        Log::Clear();
    }
    void TearDown() override {
        Prefs::SetSavedListener({});
        Prefs::Close();
    }

    // One visit of the page: a fresh page folder, the storage path, the store opened on it.
    void Visit() {
        folder = std::make_unique<TestDir>();
        WebStorage::KeepPreferences(folder->str(), storage);
        Prefs::Open(folder->str());
    }
    // The values stored under the page's key, as the next visit reads them.
    PrefsMap Stored() {
        PrefsMap values;
        EXPECT_TRUE(DecodePrefs(storage.texts[WebStorage::kPrefsKey], values).ok);
        return values;
    }

    MemoryStorage storage;
    std::unique_ptr<TestDir> folder;
};

// A damaged save is kept as it was under a key of its own before the store's first save replaces
// it with what could be read of it; a later damaged save takes the next key, the first stays.
TEST_F(WebStorageTest, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
    storage.texts[WebStorage::kPrefsKey] = DamagedSave(900);
    Visit();
    EXPECT_EQ(storage.texts[kDamaged1], DamagedSave(900));
    EXPECT_EQ(Prefs::GetInt("currentMoney"), 900);
    EXPECT_EQ(Prefs::GetInt("buildLvIndex"), 7);
    const PrefsMap kept = {{"buildLvIndex", int32_t{7}}, {"currentMoney", int32_t{900}}};
    EXPECT_EQ(Stored(), kept);

    Prefs::SetInt("currentMoney", 1000);
    ASSERT_TRUE(Prefs::Flush().ok);
    EXPECT_EQ(Stored().at("currentMoney"), PrefsValue(int32_t{1000}));
    EXPECT_EQ(storage.texts[kDamaged1], DamagedSave(900));

    storage.texts[WebStorage::kPrefsKey] = DamagedSave(5);
    Visit();
    EXPECT_EQ(storage.texts[kDamaged1], DamagedSave(900));
    EXPECT_EQ(storage.texts[kDamaged2], DamagedSave(5));
    EXPECT_EQ(Prefs::GetInt("currentMoney"), 5);
}

// Where the damaged text cannot be kept aside, or the storage cannot be read at all, nothing of
// the visit replaces what the storage holds; a damaged text already kept is not kept twice.
TEST_F(WebStorageTest, WhatCannotBeKeptAsideIsNeverReplaced) {
    storage.texts[WebStorage::kPrefsKey] = DamagedSave(900);
    storage.refuseNewKeys = true;
    Visit();
    EXPECT_EQ(Prefs::GetInt("currentMoney"), 900);  // play goes on with what could be read
    Prefs::SetInt("currentMoney", 1);
    ASSERT_TRUE(Prefs::Flush().ok);
    EXPECT_EQ(storage.texts[WebStorage::kPrefsKey], DamagedSave(900));
    EXPECT_FALSE(storage.texts.count(kDamaged1));

    storage.refuseNewKeys = false;
    storage.texts[kDamaged1] = DamagedSave(900);  // kept on an earlier visit
    Visit();
    EXPECT_FALSE(storage.texts.count(kDamaged2));
    EXPECT_EQ(Stored().at("currentMoney"), PrefsValue(int32_t{900}));

    storage.refuseReads = true;
    Visit();
    Prefs::SetInt("currentMoney", 2);
    ASSERT_TRUE(Prefs::Flush().ok);
    storage.refuseReads = false;
    EXPECT_EQ(Stored().at("currentMoney"), PrefsValue(int32_t{900}));
}

// A good save goes into the page's folder as it is and comes back after every save; nothing is
// kept aside.
TEST_F(WebStorageTest, AGoodSaveComesBackAndIsStoredAfterEverySave) {
    const std::string good = EncodePrefs({{"currentMoney", int32_t{40}}});
    storage.texts[WebStorage::kPrefsKey] = good;
    Visit();
    EXPECT_EQ(TestDir::Read(folder->file("prefs.json")), good);
    EXPECT_EQ(Prefs::GetInt("currentMoney"), 40);
    Prefs::SetInt("currentMoney", 50);
    ASSERT_TRUE(Prefs::Flush().ok);
    EXPECT_EQ(storage.texts[WebStorage::kPrefsKey], TestDir::Read(folder->file("prefs.json")));
    EXPECT_EQ(storage.texts.size(), 1u);
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace ph
