/*
 * Checks the analytics SDK's ready notice and its level reports, both of which are tied to engine
 * frames. Initialize and the report calls return first, and their callbacks run on a following
 * frame, so the tests look before and after calling Frame. A report is kept in memory and, when a
 * data directory is set, also added as one JSON line to analytics.jsonl. The SDK, engine, clock
 * and data path are shared by the process, so the fixture resets them and gives a test its own
 * temporary folder.
 */
#include "platform/services/VarrowSdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DateTime.h"
#include "platform/services/LocalClock.h"

namespace ph {
namespace {

class VarrowSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        VarrowSdk::Get().ResetForTests();
        Log::Clear();
        // A fixed time makes the localTime field of the reports predictable.
        LocalClock::SetNow(*DateTicks(2024, 5, 4, 10, 0, 0));
        // The process id and test name keep parallel runs and neighbouring tests out of each
        // other's files. The data folder below it isn't created here, so a report that reaches the
        // file also shows that the SDK makes the folder.
        dir = std::filesystem::temp_directory_path() /
              ("pairhop-varrow-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath((dir / "data").string());
    }
    void TearDown() override {
        // Cleared before the folder is removed: without a path, reports stay in memory and can't
        // bring the folder back.
        Application::SetPersistentDataPath("");
        LocalClock::UseSystemClock();
        VarrowSdk::Get().ResetForTests();
        std::filesystem::remove_all(dir);
    }

    // A missing file gives an empty list. A line that isn't valid JSON makes parse throw, which
    // fails the test.
    std::vector<nlohmann::json> FileLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / "data" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static void Frame() { Engine::Get().Frame(1.0 / 60); }

    std::filesystem::path dir;
    VarrowSdk& sdk = VarrowSdk::Get();
};

TEST_F(VarrowSdkTest, ReadyArrivesOnTheNextFrameOncePerListener) {
    int first = 0, second = 0;
    sdk.AddReadyListener([&] { ++first; });
    sdk.AddReadyListener([&] { ++second; });
    sdk.Initialize();
    sdk.Initialize();  // asking twice changes nothing
    EXPECT_TRUE(sdk.isInitializing());
    // Still zero: Initialize must not call listeners from within itself.
    EXPECT_EQ(first, 0);

    Frame();
    EXPECT_TRUE(sdk.isReady());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Further frames would expose a notice that repeats.
    Frame();
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(VarrowSdkTest, ALateListenerStillHearsOnce) {
    sdk.Initialize();
    Frame();
    int late = 0;
    sdk.AddReadyListener([&] { ++late; });
    // Even when the SDK is already ready, a new listener is called on a frame and not inside
    // AddReadyListener.
    EXPECT_EQ(late, 0);
    Frame();
    Frame();
    EXPECT_EQ(late, 1);
}

TEST_F(VarrowSdkTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    int after = 0;
    // Added before the counting listener, so that one running shows that the exception didn't end
    // the round.
    sdk.AddReadyListener([] { throw std::runtime_error("boom"); });
    sdk.AddReadyListener([&] { ++after; });
    sdk.Initialize();
    Frame();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Log::Contains("Exception in analytics ready listener: boom"));
}

// A held notice stays away however many frames pass, and arrives the frame after the hold ends;
// a hold that ends before Initialize changes nothing.
TEST_F(VarrowSdkTest, AHeldNoticeArrivesTheFrameAfterTheHoldEnds) {
    int heard = 0;
    sdk.HoldReady(true);
    sdk.AddReadyListener([&] { ++heard; });
    sdk.Initialize();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(sdk.isInitializing());
    sdk.HoldReady(false);
    // Ending the hold doesn't deliver the notice by itself; the next frame does.
    EXPECT_EQ(heard, 0);
    Frame();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(sdk.isReady());
    Frame();
    EXPECT_EQ(heard, 1);

    sdk.ResetForTests();
    EXPECT_FALSE(sdk.isReadyHeld());
    sdk.HoldReady(true);
    sdk.HoldReady(false);
    sdk.AddReadyListener([&] { ++heard; });
    sdk.Initialize();
    Frame();
    // Up by one and not two, because the reset also dropped the listener added in the first half.
    EXPECT_EQ(heard, 2);
}

TEST_F(VarrowSdkTest, AResetDropsANoticeOnItsWay) {
    int calls = 0;
    sdk.AddReadyListener([&] { ++calls; });
    sdk.Initialize();
    // Falls between Initialize and the frame that would deliver the notice, while it is still
    // pending.
    sdk.ResetForTests();
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sdk.isReady());
}

TEST_F(VarrowSdkTest, ReportsAreWrittenAsJsonLines) {
    // Moves the frame count to 1, the value expected in the first report. The frame after
    // Initialize makes it 2 for the second.
    Frame();
    sdk.ReportLevelStart(VarrowLevelKind::Regular, 3);  // before initialising: still written
    sdk.Initialize();
    Frame();
    // Collects every answer, so a callback that ran twice would show up as a second entry.
    std::vector<bool> stored;
    sdk.ReportLevelComplete(
        VarrowLevelKind::Regular, 3, [&](bool ok) { stored.push_back(ok); }, "custom \"text\"");
    EXPECT_TRUE(stored.empty());  // completion comes on the next frame
    Frame();
    EXPECT_EQ(stored, std::vector<bool>{true});

    std::vector<nlohmann::json> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // Parsed objects are compared, so the order of keys and the spacing in the file don't matter.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event": "LevelStart", "kind": "Regular",
        "level": 3, "custom": "", "frame": 1, "localTime": "2024-05-04T10:00:00"})"));
    EXPECT_EQ(lines[1]["event"], "LevelComplete");
    // The quotes in the custom text would break the line if they weren't escaped on writing.
    EXPECT_EQ(lines[1]["custom"], "custom \"text\"");
    EXPECT_EQ(lines[1]["frame"], 2);

    ASSERT_EQ(sdk.reports().size(), 2u);
    const VarrowReport& r = sdk.reports()[1];
    EXPECT_EQ(r.event, VarrowEvent::LevelComplete);
    EXPECT_EQ(r.kind, VarrowLevelKind::Regular);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(nlohmann::json::parse(r.line), lines[1]);
}

TEST_F(VarrowSdkTest, LevelNumbersKeepAllSixtyFourBits) {
    // INT64_MAX can't be held exactly by a double, so a detour through floating point would change
    // the number.
    sdk.ReportLevelStart(VarrowLevelKind::Bonus, INT64_MAX);
    std::vector<nlohmann::json> lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"].get<int64_t>(), INT64_MAX);
    EXPECT_EQ(lines[0]["kind"], "Bonus");
}

TEST_F(VarrowSdkTest, WithoutADataDirectoryReportsStayInMemory) {
    Application::SetPersistentDataPath("");
    bool stored = false;
    sdk.ReportLevelStart(VarrowLevelKind::Regular, 1, [&](bool ok) { stored = ok; });
    Frame();
    // Having no data directory isn't a failure: the callback reports success with the report held
    // in memory alone.
    EXPECT_TRUE(stored);
    EXPECT_EQ(sdk.reports().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(VarrowSdkTest, AnUnwritableFileIsLoggedAndReported) {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement. A regular file standing where a
    // folder is needed makes the write fail whatever the user's permissions are, root included.
    std::ofstream(dir / "blocker") << "a file, not a folder";
    Application::SetPersistentDataPath((dir / "blocker").string());
    // Starts as true, so false can come from nowhere but the callback.
    bool stored = true;
    sdk.ReportLevelStart(VarrowLevelKind::Regular, 1, [&](bool ok) { stored = ok; });
    Frame();
    EXPECT_FALSE(stored);
    // The failed write doesn't cost the report its place in memory.
    EXPECT_EQ(sdk.reports().size(), 1u);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text, "Analytics report not written to '" +
                                        (dir / "blocker" / "analytics.jsonl").string() +
                                        "': Not a directory");
}

}  // namespace
}  // namespace ph
