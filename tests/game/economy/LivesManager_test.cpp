// The lives component on its own, with the local clock stopped and a real store: what a fresh
// install holds, spending and the countdown, recovery while the app is closed (and across a
// reload, which keeps the part of a period already waited), infinite lives, the remaining-time
// texts, more life slots, a clock set back, and saves that fail and succeed later.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "game/economy/LivesManager.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/LocalClock.h"
#include "platform/services/NumberText.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

constexpr int64_t kMinute = TimeSpan::kTicksPerMinute;

class LivesTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        LocalClock::SetNow(*DateTicks(2024, 1, 1, 12, 0, 0));
    }
    void TearDown() override {
        LocalClock::UseSystemClock();
        LevelTest::TearDown();
    }
    // A scene's lives component as a level makes it: created, then its first frame.
    LivesManager& Open() {
        GameObject* go = GameObject::Create("Lives");
        auto* lives = go->AddComponent<LivesManager>();
        lives->OnLivesChanged.AddListener([this] { ++livesChanged; });
        lives->OnRecoveryTimeChanged.AddListener([this] { ++timeChanged; });
        Frames(1);
        return *lives;
    }
    // The scene goes (the component saves) and the next one opens.
    LivesManager& Reopen(LivesManager& old) {
        Destroy(&old.gameObject());
        Frames(1);
        return Open();
    }
    static std::string Stored(const char* key) { return Prefs::GetString(key); }
    int livesChanged = 0;
    int timeChanged = 0;
};

TEST_F(LivesTest, AFreshInstallIsFullAndSpendingStartsAHalfHourCountdown) {
    LivesManager& lives = Open();
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(lives.MaxLives, 5);
    EXPECT_EQ(lives.RemainingTimeString(), "Full");
    EXPECT_EQ(lives.LivesText(), "5");
    EXPECT_TRUE(lives.HasMaxLives());
    EXPECT_EQ(lives.SecondsToFullLives(), 0);
    EXPECT_EQ(Prefs::GetInt(LivesManager::LIVES_SAVEKEY), 5);

    EXPECT_TRUE(lives.ConsumeLife());
    EXPECT_EQ(lives.Lives(), 4);
    EXPECT_EQ(lives.RemainingTimeString(), "30:00");
    EXPECT_EQ(Prefs::GetInt(LivesManager::LIVES_SAVEKEY), 4);
    EXPECT_EQ(Stored(LivesManager::RECOVERY_TIME_SAVEKEY), FormatInt64(LocalClock::Now()));
    Frames(1);
    EXPECT_EQ(lives.RemainingTimeString(), "29:59");
    RunSeconds(1);
    EXPECT_EQ(lives.RemainingTimeString(), "29:58");
    lives.ConsumeLife();
    EXPECT_NEAR(lives.SecondsToFullLives(), lives.secondsToNextLife + 1800, 1e-9);
}

TEST_F(LivesTest, ACountdownThatRunsOutGivesALifeAndStartsTheNext) {
    LivesManager& lives = Open();
    lives.ConsumeLife();
    lives.ConsumeLife();
    lives.secondsToNextLife = 0.01;
    livesChanged = 0;
    Frames(2);
    EXPECT_EQ(lives.Lives(), 4);
    EXPECT_GE(livesChanged, 1);
    EXPECT_EQ(lives.RemainingTimeString(), "30:00");
    lives.secondsToNextLife = 0.01;
    Frames(2);
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(lives.secondsToNextLife, 0);
    EXPECT_EQ(lives.RemainingTimeString(), "Full");
}

TEST_F(LivesTest, NoLifeLeftRefusesToConsumeAndChangesNothing) {
    LivesManager& lives = Open();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lives.ConsumeLife());
    EXPECT_FALSE(lives.CanPlay());
    const std::string start = Stored(LivesManager::RECOVERY_TIME_SAVEKEY);
    EXPECT_FALSE(lives.ConsumeLife());
    EXPECT_EQ(lives.Lives(), 0);
    EXPECT_EQ(Stored(LivesManager::RECOVERY_TIME_SAVEKEY), start);
}

// Closed with some lives, reopened later: whole periods since the recovery start are credited.
struct ClosedCase {
    int consumed;         // lives spent from a full stock before closing
    int64_t minutes;      // how long the app stayed closed
    int livesAfter;       // lives when it opens again
    double secondsAfter;  // seconds to the next life then (before its first frame's step)
};

class ClosedTest : public LivesTest, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedTest, CreditsTheWholePeriodsThatPassed) {
    const ClosedCase c = GetParam();
    LivesManager* lives = &Open();
    for (int i = 0; i < c.consumed; ++i)
        lives->ConsumeLife();
    Destroy(&lives->gameObject());
    Frames(1);
    LocalClock::Advance(c.minutes * kMinute);
    lives = &Open();
    EXPECT_EQ(lives->Lives(), c.livesAfter);
    // Open ran one frame of the countdown.
    const double step = c.secondsAfter > 0 ? 1.0 / 60 : 0;
    EXPECT_NEAR(lives->secondsToNextLife, c.secondsAfter - step, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Lives, ClosedTest,
    ::testing::Values(ClosedCase{3, 95, 5, 0},        // 3 periods credited, capped at 5
                      ClosedCase{2, 45, 4, 900},      // one period, 15 minutes into the next
                      ClosedCase{2, 29, 3, 60},       // not yet a period
                      ClosedCase{5, 150, 5, 0},       // from nothing back to full
                      ClosedCase{1, -60, 4, 5400}));  // clock set back: nothing credited

TEST_F(LivesTest, AReloadKeepsThePartOfAPeriodAlreadyWaited) {
    LivesManager* lives = &Open();
    lives->ConsumeLife();
    lives->ConsumeLife();
    const int64_t start = LocalClock::Now();
    Destroy(&lives->gameObject());
    Frames(1);
    LocalClock::Advance(45 * kMinute);
    lives = &Open();
    EXPECT_EQ(lives->Lives(), 4);
    EXPECT_EQ(lives->RemainingTimeString(), "14:59");  // 15:00 less the first frame
    // The stored start moved to the end of the credited period, not to now.
    EXPECT_EQ(Stored(LivesManager::RECOVERY_TIME_SAVEKEY), FormatInt64(start + 30 * kMinute));
    lives = &Reopen(*lives);
    EXPECT_EQ(lives->Lives(), 4);
    EXPECT_NEAR(lives->secondsToNextLife, 900 - 1.0 / 60, 1e-4);
    LocalClock::Advance(15 * kMinute);
    lives = &Reopen(*lives);
    EXPECT_EQ(lives->Lives(), 5);
}

TEST_F(LivesTest, InfiniteLivesFillTheStockCostNothingAndEndOnceAfterTheirTime) {
    LivesManager& lives = Open();
    lives.ConsumeLife();
    lives.ConsumeLife();
    lives.GiveInifinite(1);
    EXPECT_TRUE(lives.HasInfiniteLives());
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(lives.LivesText(), "∞");
    EXPECT_EQ(lives.RemainingTimeString(), "01:00");
    EXPECT_TRUE(lives.ConsumeLife());
    EXPECT_EQ(lives.Lives(), 5);
    lives.GiveOneLife();
    lives.FillLives();
    EXPECT_EQ(lives.Lives(), 5);
    RunSeconds(1);
    EXPECT_EQ(lives.RemainingTimeString(), "00:59");

    livesChanged = 0;
    timeChanged = 0;
    RunSeconds(59.1);
    EXPECT_FALSE(lives.HasInfiniteLives());
    EXPECT_EQ(lives.infiniteLivesMinutes, 0);
    EXPECT_EQ(lives.infiniteLivesStartTime, kMinDateTicks);
    EXPECT_EQ(lives.LivesText(), "5");
    EXPECT_EQ(lives.RemainingTimeString(), "Full");
    EXPECT_EQ(livesChanged, 1);
    EXPECT_GT(timeChanged, 3000);
    EXPECT_TRUE(lives.ConsumeLife());
    EXPECT_EQ(lives.Lives(), 4);
}

TEST_F(LivesTest, AnInfiniteGrantGoesOnInTheNextSceneByTheClock) {
    LivesManager* lives = &Open();
    lives->GiveInifinite(10);
    Destroy(&lives->gameObject());
    Frames(1);
    EXPECT_EQ(Prefs::GetInt(LivesManager::INFINITE_LIVES_MINUTES_SAVEKEY), 10);
    LocalClock::Advance(4 * kMinute);
    lives = &Open();
    EXPECT_TRUE(lives->HasInfiniteLives());
    EXPECT_NEAR(lives->remainingSecondsWithInfiniteLives, 360 - 1.0 / 60, 1e-4);
    LocalClock::Advance(7 * kMinute);
    lives = &Reopen(*lives);
    EXPECT_FALSE(lives->HasInfiniteLives());
    EXPECT_EQ(lives->LivesText(), "5");
}

TEST_F(LivesTest, FillingTheStockLeavesTheSavingToTheNextSave) {
    LivesManager* lives = &Open();
    lives->ConsumeLife();
    lives->ConsumeLife();
    ASSERT_EQ(Prefs::GetInt(LivesManager::LIVES_SAVEKEY), 3);
    const std::string recovery = Stored(LivesManager::RECOVERY_TIME_SAVEKEY);
    lives->FillLives();
    EXPECT_EQ(lives->Lives(), 5);
    EXPECT_EQ(lives->RemainingTimeString(), "Full");
    EXPECT_EQ(Prefs::GetInt(LivesManager::LIVES_SAVEKEY), 3);
    EXPECT_EQ(Stored(LivesManager::RECOVERY_TIME_SAVEKEY), recovery);
    // The scene's end saves what the component holds.
    lives = &Reopen(*lives);
    EXPECT_EQ(Prefs::GetInt(LivesManager::LIVES_SAVEKEY), 5);
    EXPECT_EQ(lives->Lives(), 5);
}

TEST_F(LivesTest, RemainingTimesAboveAnHourReadInHoursOrAsText) {
    LivesManager& lives = Open();
    lives.ConsumeLife();
    struct Case {
        double seconds;
        bool simple;
        const char* text;
    };
    for (const Case& c :
         {Case{3600, false, "00:00"}, Case{3600.5, false, "01:00:00"},
          Case{9000, false, "02:30:00"}, Case{9000, true, ">2 hr"}, Case{12600, true, ">4 hr"},
          Case{10800, true, ">3 hr"}, Case{59.25, true, "00:59"}}) {
        lives.SimpleHourFormat = c.simple;
        lives.secondsToNextLife = c.seconds;
        EXPECT_EQ(lives.RemainingTimeString(), c.text) << c.seconds << " s";
    }
    lives.CustomFullLivesText = "";
    lives.FillLives();
    EXPECT_EQ(lives.RemainingTimeString(), "00:00");
}

TEST_F(LivesTest, AMoreLifeSlotOnAFullStockStartsTheCountdown) {
    LivesManager& lives = Open();
    lives.AddLifeSlots(1, false);
    EXPECT_EQ(lives.MaxLives, 6);
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(lives.RemainingTimeString(), "30:00");
    EXPECT_EQ(Prefs::GetInt(LivesManager::MAX_LIVES_SAVEKEY), 6);
    lives.AddLifeSlots(2, true);
    EXPECT_EQ(lives.MaxLives, 8);
    EXPECT_EQ(lives.Lives(), 8);
    EXPECT_EQ(lives.RemainingTimeString(), "Full");
}

TEST_F(LivesTest, TheBackgroundStopsTheCountdownAndTheClockDecidesOnReturn) {
    LivesManager& lives = Open();
    lives.ConsumeLife();
    Application::SetPaused(true);
    Frames(2);
    EXPECT_FALSE(lives.calculateSteps);
    EXPECT_EQ(lives.RemainingTimeString(), "30:00");
    LocalClock::Advance(40 * kMinute);
    Application::SetPaused(false);
    Frames(1);
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(lives.RemainingTimeString(), "Full");
    EXPECT_TRUE(lives.calculateSteps);
}

TEST_F(LivesTest, AFailedSaveIsLoggedAndTheValuesReachTheStoreLater) {
    LivesManager& lives = Open();
    // The store loses its folder: every flush fails until it has one again.
    Prefs::Close();
    lives.ConsumeLife();
    bool logged = false;
    for (const auto& l : Log::Lines())
        if (l.text.rfind("Could not save LivesManager preferences: ", 0) == 0 &&
            l.text.size() > 42 && l.level == Log::Level::Error)
            logged = true;
    EXPECT_TRUE(logged);
    EXPECT_EQ(lives.Lives(), 4);
    Log::Clear();

    ASSERT_TRUE(Prefs::Open(dataDir_).ok);
    lives.ConsumeLife();
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dataDir_).ok);
    EXPECT_EQ(Prefs::GetInt(LivesManager::LIVES_SAVEKEY), 3);
}

TEST_F(LivesTest, AStoredTimeThatIsNotANumberReadsAsMissing) {
    Prefs::SetInt(LivesManager::LIVES_SAVEKEY, 2);
    Prefs::SetString(LivesManager::RECOVERY_TIME_SAVEKEY, "soon");
    LivesManager& lives = Open();
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(lives.recoveryStartTime, LocalClock::Now());
    bool warned = false;
    for (const auto& l : Log::Lines())
        warned |= l.level == Log::Level::Warning && l.text.find("\"soon\"") != std::string::npos;
    EXPECT_TRUE(warned);
}

// A lives key of the wrong kind, or a number outside what its use allows (a negative maximum,
// life count or grant), reads as missing with a warning that names it, as a damaged tick text
// does, and what is saved again is of the right kind.
TEST_F(LivesTest, StoredValuesOfTheWrongKindOrOutOfRangeReadAsMissing) {
    using L = LivesManager;
    const std::string now = FormatInt64(LocalClock::Now());
    struct Case {
        const char* name;
        const char* key;
        std::function<void()> store;
    };
    const std::vector<Case> cases = {
        {"a maximum as text", L::MAX_LIVES_SAVEKEY,
         [] { Prefs::SetString(L::MAX_LIVES_SAVEKEY, "7"); }},
        {"a negative maximum", L::MAX_LIVES_SAVEKEY,
         [] { Prefs::SetInt(L::MAX_LIVES_SAVEKEY, -3); }},
        {"a negative life count", L::LIVES_SAVEKEY,
         [&] {
             Prefs::SetInt(L::LIVES_SAVEKEY, -2);
             Prefs::SetString(L::RECOVERY_TIME_SAVEKEY, now);
         }},
        {"a life count as a float", L::LIVES_SAVEKEY,
         [&] {
             Prefs::SetFloat(L::LIVES_SAVEKEY, 2);
             Prefs::SetString(L::RECOVERY_TIME_SAVEKEY, now);
         }},
        {"a negative grant", L::INFINITE_LIVES_MINUTES_SAVEKEY,
         [&] {
             Prefs::SetString(L::INFINITE_LIVES_TIME_SAVEKEY, now);
             Prefs::SetInt(L::INFINITE_LIVES_MINUTES_SAVEKEY, -10);
         }},
        {"a grant as text", L::INFINITE_LIVES_MINUTES_SAVEKEY,
         [&] {
             Prefs::SetString(L::INFINITE_LIVES_TIME_SAVEKEY, now);
             Prefs::SetString(L::INFINITE_LIVES_MINUTES_SAVEKEY, "10");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        c.store();
        Log::Clear();
        LivesManager& lives = Open();
        EXPECT_EQ(lives.MaxLives, 5);
        EXPECT_EQ(lives.Lives(), 5);
        EXPECT_EQ(lives.infiniteLivesMinutes, 0);
        EXPECT_FALSE(lives.HasInfiniteLives());
        bool warned = false;
        for (const auto& l : Log::Lines())
            warned |= l.level == Log::Level::Warning && l.text.find(c.key) != std::string::npos;
        EXPECT_TRUE(warned);
        EXPECT_EQ(Prefs::GetInt(L::MAX_LIVES_SAVEKEY, -1), 5);
        EXPECT_EQ(Prefs::GetInt(L::LIVES_SAVEKEY, -1), 5);
        EXPECT_EQ(Prefs::GetInt(L::INFINITE_LIVES_MINUTES_SAVEKEY, -1), 0);
        Destroy(&lives.gameObject());
        Frames(1);
    }
    Log::Clear();
}

// Sums stop at the largest int instead of overflowing: more life slots or infinite minutes than
// an int holds are as many as it holds, and nothing negative is ever saved.
TEST_F(LivesTest, LifeSlotsAndInfiniteMinutesStopAtTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    LivesManager& lives = Open();
    lives.AddLifeSlots(kMax, false);
    EXPECT_EQ(lives.MaxLives, kMax);
    lives.AddLifeSlots(1, true);
    EXPECT_EQ(lives.MaxLives, kMax);
    EXPECT_EQ(lives.Lives(), kMax);
    lives.GiveInifinite(kMax);
    lives.GiveInifinite(kMax);
    EXPECT_EQ(lives.infiniteLivesMinutes, kMax);
    LivesManager& again = Reopen(lives);
    EXPECT_EQ(again.MaxLives, kMax);
    EXPECT_EQ(again.Lives(), kMax);
    EXPECT_EQ(again.infiniteLivesMinutes, kMax);
    EXPECT_TRUE(again.HasInfiniteLives());
}

// A warning quotes a stored text it cannot use, cut short: a huge text costs one short line.
TEST_F(LivesTest, AHugeStoredTextIsQuotedCutShort) {
    Prefs::SetInt(LivesManager::LIVES_SAVEKEY, 2);
    Prefs::SetString(LivesManager::RECOVERY_TIME_SAVEKEY, std::string(10 << 20, '7') + "x");
    Open();
    ASSERT_FALSE(Log::Lines().empty());
    size_t longest = 0;
    for (const auto& l : Log::Lines())
        longest = std::max(longest, l.text.size());
    EXPECT_LT(longest, 1000u);
    EXPECT_NE(Log::Lines().back().text.find("10485761 bytes"), std::string::npos)
        << Log::Lines().back().text.substr(0, 300);
}

TEST_F(LivesTest, TwoInOneSceneAreReported) {
    GameObject::Create("Other")->AddComponent<LivesManager>();
    Open();
    bool reported = false;
    for (const auto& l : Log::Lines())
        reported |=
            l.level == Log::Level::Error && l.text == "More than one LivesManager found in scene.";
    EXPECT_TRUE(reported);
    Log::Clear();  // the one error line this test expects
}

TEST_F(LivesTest, ResetWipesTheFiveKeysAndLoadsAsNew) {
    LivesManager& lives = Open();
    lives.AddLifeSlots(1, false);
    lives.ConsumeLife();
    lives.ResetPlayerPrefs();
    EXPECT_EQ(lives.MaxLives, 5);
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_FALSE(Prefs::HasKey(LivesManager::MAX_LIVES_SAVEKEY));
    EXPECT_EQ(lives.RemainingTimeString(), "Full");
}

}  // namespace
}  // namespace ph::test
