/*
 * Calls the mixer's Mix by hand and compares the samples it writes with values worked out on
 * paper. Sources start voices through Play and PlayOneShot, changed source settings reach those
 * voices through Sync or an engine frame, and Mix fills an interleaved buffer while moving the
 * voices on. Constant clips and simple ramps keep the expected output easy to compute. The last
 * test runs Mix on a second thread while the game side goes on playing and destroying sources.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

// The mixer as the desktop backend drives it: only Mix moves voices on.
class AudioMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The engine and the mixer are shared by the whole process, so each test starts from a
        // reset engine and TearDown puts the device-driven flag back.
        Engine::Get().Reset();
        AudioMixer::Get().SetDeviceDriven(true);
    }
    void TearDown() override {
        AudioMixer::Get().SetDeviceDriven(false);
        Engine::Get().Reset();
    }

    static AudioSource* MakeSource(const char* name) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    }
    static std::shared_ptr<AudioClip> Constant(float seconds, float value = 1) {
        return AudioClip::Create(
            "dc", std::vector<float>(size_t(seconds * AudioClip::kSampleRate), value));
    }
    // Mixes in callback-sized blocks until everything is silent; returns the frames that sounded.
    static int SoundingFrames(int channels = 2, int sampleRate = 48000) {
        // Interleaved: one frame takes `channels` neighbouring floats.
        std::vector<float> block(512 * size_t(channels));
        int sounding = 0;
        // The cap of 10000 blocks makes a voice that never ends show up as a wrong frame count
        // instead of a hang.
        for (int guard = 0; guard < 10000 && AudioMixer::Get().voiceCount() > 0; ++guard) {
            AudioMixer::Get().Mix(block.data(), 512, channels, sampleRate);
            // Only the first channel of each frame is looked at. Counting non-zero values works
            // because a constant clip never passes through zero while it sounds.
            for (int f = 0; f < 512; ++f)
                sounding += block[size_t(f * channels)] != 0;
        }
        return sounding;
    }
};

TEST_F(AudioMixerTest, PitchedOneShotSoundsForLengthOverPitchFrames) {
    struct Case {
        float seconds, pitch;
        int sampleRate, frames;
    };
    // Frames are seconds / pitch × output rate: 0.1 / 1.5 × 48000 = 3200, and 0.5 s at 24000 Hz
    // gives 12000.
    for (Case c :
         {Case{0.5f, 2, 48000, 12000}, Case{0.5f, 1, 48000, 24000}, Case{0.25f, 0.5f, 48000, 24000},
          Case{0.5f, 1, 24000, 12000}, Case{0.1f, 1.5f, 48000, 3200}}) {
        SCOPED_TRACE(testing::Message()
                     << c.seconds << " s at pitch " << c.pitch << ", " << c.sampleRate << " Hz");
        AudioSource* s = MakeSource("Speaker");
        s->pitch = c.pitch;
        s->PlayOneShot(Constant(c.seconds));
        EXPECT_EQ(SoundingFrames(2, c.sampleRate), c.frames);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioMixerTest, VoicesAddUpOnEveryChannelAndClampAtFullScale) {
    AudioSource* a = MakeSource("A");
    AudioSource* b = MakeSource("B");
    b->volume = 0.5f;
    a->PlayOneShot(Constant(0.1f, 0.25f));
    b->PlayOneShot(Constant(0.1f, 0.25f), 0.5f);  // 0.25 × 0.5 × 0.5
    float out[3 * 4];
    AudioMixer::Get().Mix(out, 4, 3, 48000);
    // Four frames of three channels: the mono clips reach all 12 values at the same level, 0.3125.
    for (float v : out)
        EXPECT_FLOAT_EQ(v, 0.25f + 0.0625f);

    // Six more voices at 0.5 bring the sum to 3.3125, which has to come out as 1.
    for (int i = 0; i < 6; ++i)
        a->PlayOneShot(Constant(0.1f, 0.5f));
    AudioMixer::Get().Mix(out, 4, 3, 48000);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST_F(AudioMixerTest, PitchReadsBetweenSamplesLinearly) {
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = float(i) / 1000;
    AudioSource* s = MakeSource("Speaker");
    // At half pitch the read position moves half a sample a frame. Frame 3 reads at 1.5, midway
    // between 0.001 and 0.002, which gives 0.0015.
    s->pitch = 0.5f;
    s->PlayOneShot(AudioClip::Create("ramp", ramp));
    float out[8];
    AudioMixer::Get().Mix(out, 8, 1, 48000);
    for (int f = 0; f < 8; ++f)
        EXPECT_NEAR(out[f], 0.0005f * float(f), 1e-6f) << "frame " << f;
}

TEST_F(AudioMixerTest, LoopingMainClipWrapsAndKeepsSounding) {
    std::vector<float> saw = {0.1f, 0.2f, 0.3f, 0.4f};
    AudioSource* s = MakeSource("Speaker");
    s->clip = AudioClip::Create("saw", saw);
    s->loop = true;
    s->Play();
    float out[10];
    // Ten frames over four samples leave the read position at 2, so the block mixed after looping
    // is turned off holds 0.3, 0.4 and then silence.
    AudioMixer::Get().Mix(out, 10, 1, 48000);
    for (int f = 0; f < 10; ++f)
        EXPECT_FLOAT_EQ(out[f], saw[size_t(f % 4)]) << "frame " << f;
    EXPECT_TRUE(s->isPlaying());

    // Turning loop off lets the clip end at its next end.
    s->loop = false;
    // Passes the changed loop flag to the playing voice without running a whole frame.
    AudioMixer::Get().Sync();
    AudioMixer::Get().Mix(out, 10, 1, 48000);
    EXPECT_FLOAT_EQ(out[1], 0.4f);
    EXPECT_FLOAT_EQ(out[2], 0.0f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioMixerTest, SourceSettingsReachPlayingVoicesEachFrame) {
    AudioSource* s = MakeSource("Speaker");
    s->clip = Constant(1);
    s->Play();
    s->volume = 0.5f;
    // The volume was changed after Play, so the voice has it only once a frame has run.
    Engine::Get().Frame(1.0 / 60);
    float out[2];
    AudioMixer::Get().Mix(out, 2, 1, 48000);
    EXPECT_FLOAT_EQ(out[0], 0.5f);

    s->mute = true;
    Engine::Get().Frame(1.0 / 60);
    AudioMixer::Get().Mix(out, 2, 1, 48000);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // A muted voice keeps its place and moves on. Two blocks of two frames put it at 4 / 48000 s,
    // whatever time the two engine frames covered.
    EXPECT_TRUE(s->isPlaying());

    // Device-driven, frames do not move voices on: only Mix does.
    EXPECT_NEAR(s->time(), 4.0f / 48000, 1e-7f);
}

TEST_F(AudioMixerTest, DestroyedSourceFallsSilent) {
    AudioSource* s = MakeSource("Speaker");
    s->PlayOneShot(Constant(1));
    Destroy(&s->gameObject());
    // The voice count is read after a frame, once the destruction has gone through.
    Engine::Get().Frame(1.0 / 60);
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0);
}

TEST_F(AudioMixerTest, FullVoiceTableGivesWayToTheNewestSound) {
    AudioSource* s = MakeSource("Speaker");
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
        s->PlayOneShot(Constant(1, 0.001f));
    // One sound more than the table holds. The expected sum has 0.5 plus one quiet voice fewer
    // than before, so exactly one old voice made room.
    s->PlayOneShot(Constant(1, 0.5f));
    EXPECT_EQ(AudioMixer::Get().voiceCount(), AudioMixer::kMaxVoices);
    float out[1];
    AudioMixer::Get().Mix(out, 1, 1, 48000);
    EXPECT_NEAR(out[0], 0.5f + 0.001f * (AudioMixer::kMaxVoices - 1), 1e-5f);
}

TEST_F(AudioMixerTest, BadArgumentsAreHarmless) {
    AudioSource* s = MakeSource("Speaker");
    s->PlayOneShot(Constant(1));
    // The 9s differ from silence, so a zero later proves that the buffer was written.
    float out[4] = {9, 9, 9, 9};
    AudioMixer::Get().Mix(nullptr, 4, 1, 48000);
    AudioMixer::Get().Mix(out, -1, 1, 48000);
    AudioMixer::Get().Mix(out, 4, 1, 0);
    EXPECT_EQ(out[0], 0.0f);  // a block with no rate is written silent
    s->pitch = -3;            // held still, never running backwards off the clip
    AudioMixer::Get().Sync();
    AudioMixer::Get().Mix(out, 4, 1, 48000);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_TRUE(s->isPlaying());
}

// The game plays, stops and destroys sources while the audio thread mixes; nothing it mixes may
// be freed under it.
TEST_F(AudioMixerTest, MixesOnTheAudioThreadWhileTheGamePlays) {
    std::atomic<bool> running{true};
    std::atomic<int> blocks{0};
    std::thread device([&] {
        std::vector<float> block(256 * 2);
        while (running) {
            // The device rate differs from the clips' 48000 Hz, so this also covers rate
            // conversion under load.
            AudioMixer::Get().Mix(block.data(), 256, 2, 44100);
            ++blocks;
            std::this_thread::sleep_for(
                std::chrono::microseconds(100));  // a device waits between blocks
        }
    });
    AudioSource* keep = MakeSource("Keep");
    // Runs at least 200 frames, and longer if the thread has not yet mixed 20 blocks, so that the
    // two sides really overlap. The cap of 20000 frames ends the loop even if the thread never
    // gets going.
    for (int frame = 0; frame < 200 || (blocks < 20 && frame < 20000); ++frame) {
        keep->PlayOneShot(Constant(0.05f, 0.1f), 0.5f);  // the voice table fills and gives way
        keep->pitch = 1 + float(frame % 5) * 0.1f;
        AudioSource* s = MakeSource("Speaker");
        // The test keeps no reference to this clip. Once the source is destroyed, only what the
        // mixer side holds can keep the samples alive during a Mix.
        s->clip = Constant(0.01f, 0.1f);
        s->Play();
        s->PlayOneShot(Constant(0.005f, 0.1f));
        if (frame % 3 == 0) s->Stop();
        Destroy(&s->gameObject());
        Engine::Get().Frame(1.0 / 60);
    }
    // The thread uses `running` and `blocks` by reference, so it must be joined before they go out
    // of scope and before TearDown resets the engine.
    running = false;
    device.join();
    EXPECT_GT(blocks.load(), 0);
    EXPECT_LE(AudioMixer::Get().voiceCount(), AudioMixer::kMaxVoices);
}

}  // namespace
}  // namespace ph
