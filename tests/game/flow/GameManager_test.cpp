// The flow controller's session-complete sequence: the win sound comes half a second after the
// session completes, neither at once nor later, and once.
#include "game/flow/GameManager.h"

#include "platform/audio/AudioRecorder.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using GameManagerTest = LevelTest;

// Game times at which the win clip was played so far.
std::vector<double> WinSounds() {
    std::vector<double> out;
    for (const PlayRecord& p : AudioRecorder::Plays())
        if (p.clip == "win_1") out.push_back(p.time);
    return out;
}

TEST_F(GameManagerTest, TheWinSoundPlaysHalfASecondAfterTheSessionCompletes) {
    LoadBoard("VariousObjects", {"R R"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    for (int i = 0; i < 120 && !Log::Contains("Session complete"); ++i)
        Frames(1);
    ASSERT_TRUE(Log::Contains("Session complete"));
    const double completed = Time::timeAsDouble();
    EXPECT_TRUE(WinSounds().empty()) << "played with the completion";
    RunSeconds(0.5 - 1.5 / 60);
    EXPECT_TRUE(WinSounds().empty()) << "played before half a second";
    RunSeconds(2.0 / 60);
    ASSERT_EQ(WinSounds().size(), 1u) << "not played by half a second";
    EXPECT_NEAR(WinSounds()[0] - completed, 0.5, 1.0 / 60);
    RunSeconds(2);
    EXPECT_EQ(WinSounds().size(), 1u);
}

}  // namespace
}  // namespace ph::test
