/*
 * Checks what a game sees of an audio source: when it counts as playing, how the main clip and
 * one-shots share it, and what is logged and recorded. No device runs here, so time passes only
 * when a test calls Engine::Frame, and durations can be counted in frames of 1/60 s. Voices live
 * in the shared mixer and plays in the shared recorder, and resetting the engine around each test
 * empties both.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

constexpr double kFrame = 1.0 / 60;

// Headless: voices move on with the frames' unscaled time.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        AudioMixer::Get().SetDeviceDriven(false);
        Log::Clear();
    }
    void TearDown() override { Engine::Get().Reset(); }

    static AudioSource* MakeSource(const char* name = "Speaker") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        // Leaves playing to the explicit calls in each test, so voice counts and recorded plays
        // hold nothing else.
        s->playOnAwake = false;
        return s;
    }
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
        return AudioClip::Create(
            name, std::vector<float>(size_t(seconds * AudioClip::kSampleRate), 0.5f));
    }
    // Frames run until `s` falls silent.
    static int FramesUntilSilent(const AudioSource& s) {
        int frames = 0;
        // The cap makes a voice that never ends give a wrong count instead of a hang.
        while (s.isPlaying() && frames < 10000) {
            Engine::Get().Frame(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(AudioSourceTest, StopsPlayingAfterLengthOverPitchSecondsOfFrames) {
    struct Case {
        float seconds, pitch;
        int frames;
    };
    // The count is seconds / pitch × 60, rounded up, as a voice lasts until the frame that reaches
    // its end: 0.5 s at pitch 0.5 takes 60 frames, and 0.11 s is 6.6 frames, so 7.
    for (Case c : {Case{0.5f, 1, 30}, Case{0.5f, 2, 15}, Case{0.5f, 0.5f, 60}, Case{0.1f, 1, 6},
                   Case{0.11f, 1, 7}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at pitch " << c.pitch);
        AudioSource* s = MakeSource();
        s->pitch = c.pitch;
        s->clip = Clip("c", c.seconds);
        s->Play();
        EXPECT_EQ(FramesUntilSilent(*s), c.frames);
        // Clears the scene so that the next case starts with a source of its own.
        Engine::Get().Reset();
    }
}

TEST_F(AudioSourceTest, GameTimeScaleDoesNotSlowSound) {
    // Scaled time stands still from here on, yet the 0.5 s clip must still end after 30 frames.
    Time::SetTimeScale(0);
    AudioSource* s = MakeSource();
    s->PlayOneShot(Clip("c", 0.5f));
    EXPECT_EQ(FramesUntilSilent(*s), 30);
}

TEST_F(AudioSourceTest, OneShotsOverlayTheMainClipAndKeepTheSourcePlaying) {
    AudioSource* s = MakeSource();
    s->clip = Clip("main", 0.1f);
    s->Play();
    s->PlayOneShot(Clip("shot", 0.5f));
    s->PlayOneShot(Clip("shot", 0.5f));
    // One main clip and two one-shots, each with a voice of its own.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 3);
    // Ten frames are about 0.167 s, past the 0.1 s main clip but well short of the 0.5 s shots.
    for (int i = 0; i < 10; ++i)
        Engine::Get().Frame(kFrame);
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 2);  // the main clip ended, the one-shots sound on
    EXPECT_TRUE(s->isPlaying());

    // A one-shot does not cut the main clip, and Play restarts only the main clip.
    s->Play();
    Engine::Get().Frame(kFrame);
    s->PlayOneShot(Clip("shot", 0.5f));
    s->Play();
    // Three one-shots and one main clip. The first two shots have sounded for only 11 frames, and
    // the second Play replaced the main voice instead of adding one.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 4);
    // The position belongs to the main clip, so the restart takes it back to 0 although older
    // one-shots are further on.
    EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, StopSilencesTheMainClipAndEveryOneShot) {
    AudioSource* s = MakeSource();
    AudioSource* other = MakeSource("Other");
    s->clip = Clip("main", 1);
    s->Play();
    s->PlayOneShot(Clip("shot", 1));
    other->PlayOneShot(Clip("shot", 1));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // Stop reaches only the voices of its own source, even where another plays a clip of the same
    // name.
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipNeverEndsUntilStopped) {
    AudioSource* s = MakeSource();
    s->clip = Clip("loop", 0.1f);
    s->loop = true;
    s->Play();
    for (int i = 0; i < 100; ++i)
        Engine::Get().Frame(kFrame);
    EXPECT_TRUE(s->isPlaying());
    // 100 frames are about 1.667 s, that is 16 full passes of 0.1 s and 0.067 s into the next.
    EXPECT_NEAR(s->time(), std::fmod(100 * kFrame, 0.1), 1e-4);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceBecomesActive) {
    GameObject* go = GameObject::Create("Speaker");
    // The object is inactive while the source is added, which leaves time to set the clip before
    // activation triggers playOnAwake. MakeSource is no use here because it turns that flag off.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Clip("hum", 1);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);  // deactivating silences it
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsReportedNotPlayed) {
    AudioSource* s = MakeSource();
    s->Play();
    s->PlayOneShot(nullptr);
    // Disabled last, so that the two calls above fail for their missing clips and this one fails
    // for the disabled source, each with its own message.
    s->enabled = false;
    s->PlayOneShot(Clip("c", 1));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(AudioRecorder::Plays().empty());
    EXPECT_TRUE(Log::Contains("Play on the audio source of \"Speaker\" has no clip to play"));
    EXPECT_TRUE(Log::Contains("PlayOneShot on the audio source of \"Speaker\" was given no clip"));
    EXPECT_TRUE(
        Log::Contains("PlayOneShot on the disabled audio source of \"Speaker\" was ignored"));
}

TEST_F(AudioSourceTest, RecorderKeepsEveryPlayWithItsSettings) {
    AudioSource* s = MakeSource("EfxSource");
    s->clip = Clip("match", 0.2f);
    s->pitch = 1.05f;
    s->volume = 0.8f;
    // A muted play must still be recorded, with the flag beside it, so a test can tell that a
    // sound was asked for.
    s->mute = true;
    Engine::Get().Frame(kFrame);
    s->Play();
    Engine::Get().Frame(kFrame);
    s->PlayOneShot(Clip("tap", 0.1f), 0.3f);

    const auto& plays = AudioRecorder::Plays();
    ASSERT_EQ(plays.size(), 2u);
    // One frame ran before Play and two before PlayOneShot, hence 1/60 s and 2/60 s.
    EXPECT_NEAR(plays[0].time, kFrame, 1e-6);
    EXPECT_EQ(plays[0].source, "EfxSource");
    EXPECT_EQ(plays[0].clip, "match");
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.05f);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    // The scale is kept apart from the source's volume: Play records 1, PlayOneShot records its
    // argument.
    EXPECT_FLOAT_EQ(plays[0].volumeScale, 1);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[0].mute);
    EXPECT_NEAR(plays[1].time, 2 * kFrame, 1e-6);
    EXPECT_EQ(plays[1].clip, "tap");
    EXPECT_FLOAT_EQ(plays[1].volumeScale, 0.3f);
    EXPECT_TRUE(plays[1].oneShot);

    AudioRecorder::Clear();
    EXPECT_TRUE(AudioRecorder::Plays().empty());
    // Gives the reset below a recorded play and a live voice to clear.
    s->Play();
    Engine::Get().Reset();
    EXPECT_TRUE(AudioRecorder::Plays().empty());
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0);
}

TEST_F(AudioSourceTest, CopiesKeepSettingsAndDumpShowsIsPlaying) {
    RegisterAudioTypes();
    AudioSource* s = MakeSource();
    s->clip = Clip("hum", 1);
    s->pitch = 1.5f;
    s->Play();
    Json dump = s->type().dump(*s);
    EXPECT_EQ(dump["clip"], "hum");
    EXPECT_EQ(dump["isPlaying"], true);

    auto* copy = Instantiate(*s);
    // The copy shares the original's clip object: the pointers are equal, not just the names.
    EXPECT_EQ(copy->clip, s->clip);
    EXPECT_FLOAT_EQ(copy->pitch, 1.5f);
    EXPECT_FALSE(copy->isPlaying());  // playOnAwake is off in the original
    EXPECT_NE(TypeRegistry::Find("AudioSource"), nullptr);
    EXPECT_NE(AudioSource::StaticType().methods.Find("Play"), nullptr);
}

}  // namespace
}  // namespace ph
