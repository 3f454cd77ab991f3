// The sound manager of the boot scene, serving a level: the match source restarts with a new
// pitch, taps overlay at their own volumes, the sound switch silences every sound operation (and
// touches no pitch) while vibrations still reach the haptics service, and a second copy that
// comes with the boot scene gives way to the first.
#include "game/sound/SoundManager.h"
#include "game/flow/DataManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Haptics.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// Every test starts with one board loaded and both recorders empty, so the exact play counts below
// hold only that test's own calls.
class SoundTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        LoadBoard("VariousObjects", {"R R B"});
        // Cleared after the board is loaded, so a sound or vibration recorded during loading
        // cannot add to the counts.
        AudioRecorder::Clear();
        Haptics::ClearPlayed();
    }
    static SoundManager& sound() { return *SoundManager::instance; }
};

TEST_F(SoundTest, TwoMatchSoundsRestartTheMatchSourceWithNewPitches) {
    SoundManager& s = sound();
    s.PlaymatchSound(0);
    // Six frames, about 0.1 s, carry the clip past 0.05 s; a time near zero after the second call
    // can then only come from a restart.
    Frames(6);
    EXPECT_TRUE(s.matchSource->isPlaying());
    EXPECT_GT(s.matchSource->time(), 0.05f);
    s.PlaymatchSound(3);
    EXPECT_LT(s.matchSource->time(), 0.001f);
    const auto& plays = AudioRecorder::Plays();
    ASSERT_EQ(plays.size(), 2u);
    for (const PlayRecord& p : plays) {
        EXPECT_EQ(p.source, "Match");
        EXPECT_EQ(p.clip, "match");
        EXPECT_FALSE(p.oneShot);  // a restart, not an overlay
        EXPECT_GE(p.pitch, s.lowPitchRange);
        EXPECT_LE(p.pitch, s.highPitchRange);
    }
    // A fixed pitch would also pass the range checks, so the two are compared with each other as
    // well.
    EXPECT_NE(plays[0].pitch, plays[1].pitch);
}

TEST_F(SoundTest, TapsOverlayEachAtItsOwnVolumeAndKeepThePitch) {
    SoundManager& s = sound();
    // A known pitch beforehand lets the check in the loop show that a tap leaves it alone.
    s.efxSource->pitch = 1;
    s.PlaytapSound();
    s.PlaytapSound();
    const auto& plays = AudioRecorder::Plays();
    ASSERT_EQ(plays.size(), 2u);
    for (const PlayRecord& p : plays) {
        EXPECT_TRUE(p.oneShot);
        EXPECT_EQ(p.clip, "tap");
        EXPECT_GE(p.volumeScale, 0.2f);
        EXPECT_LE(p.volumeScale, 0.4f);
        EXPECT_EQ(p.pitch, 1);
    }
    EXPECT_NE(plays[0].volumeScale, plays[1].volumeScale);
}

TEST_F(SoundTest, SoundOffSilencesEverySoundButNotTheVibrations) {
    SoundManager& s = sound();
    DataManager::instance->m_isSoundOff = true;
    s.SoundOff();
    EXPECT_TRUE(s.m_sound_isOff);
    // Known pitches again: a sound operation that set a pitch before looking at the switch would
    // be caught below.
    s.matchSource->pitch = 1;
    s.efxSource->pitch = 1;
    s.PlaySingle(s.audio_key);
    s.RandomizeSfx({s.audio_tap, s.audio_bomb});
    s.PlaymatchSound(1);
    s.PlaytapSound();
    s.PlayMagicHatSound();
    s.PlayBreakBoxSound();
    s.PlayKeySound();
    s.PlayGameOverSound();
    s.PlayWin_1Sound();
    s.PlayWin_2Sound();
    s.PlayBomb_Sound();
    // A sound that started a frame late would still be recorded before the list is checked.
    Frames(2);
    EXPECT_TRUE(AudioRecorder::Plays().empty());
    EXPECT_EQ(s.matchSource->pitch, 1);
    EXPECT_EQ(s.efxSource->pitch, 1);

    s.PlayVibration_Light();
    s.PlayVibration_Middle();
    s.PlayVibration_Strong();
    const auto& felt = Haptics::played();
    ASSERT_EQ(felt.size(), 3u);
    // The light vibration is given by amplitude and duration and carries no preset; the other two
    // name one.
    EXPECT_FALSE(felt[0].preset.has_value());
    EXPECT_FLOAT_EQ(felt[0].amplitude, 0.05f);
    EXPECT_FLOAT_EQ(felt[0].duration, 0.05f);
    EXPECT_EQ(felt[1].preset, HapticPreset::SoftImpact);
    EXPECT_EQ(felt[2].preset, HapticPreset::RigidImpact);

    DataManager::instance->m_isSoundOff = false;
    s.SoundOn();
    s.PlayWin_2Sound();
    // Exactly one play also shows that the eleven calls made while the sound was off were dropped,
    // not held back until now.
    ASSERT_EQ(AudioRecorder::Plays().size(), 1u);
    EXPECT_EQ(AudioRecorder::Plays()[0].clip, "win_2");
}

TEST_F(SoundTest, ASecondCopyGivesWayAndTheFirstKeepsItsSwitch) {
    SoundManager* first = SoundManager::instance.get();
    // Passing true turns the sound off, a state that tells this copy from a newly loaded one.
    first->SetSound(true);
    Script("load Boot\nframes 2\n");
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_TRUE(first->m_sound_isOff);
    EXPECT_EQ(FindObjectsOfType<SoundManager>().size(), 1u);
}

}  // namespace
}  // namespace ph::test
