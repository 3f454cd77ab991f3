/*
 * Keeps the table of voices that game calls fill and that either the device callback or the frame
 * hook moves forward. Play claims a slot under the lock, and Sync copies the source's settings
 * into it every frame, so Render and Skip need only the voice. Those two just mark a voice done;
 * Sync, Stop, StopAll or a new Play lets go of its clip. A voice that is not done keeps its
 * position below its sample count, which Render relies on when it indexes.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace ph {
namespace {

// NaN and negative pitches fail the comparison and become 0, which holds the voice still; 12
// becomes 8.
float SafePitch(float pitch) {
    return pitch > 0 ? std::min(pitch, AudioMixer::kMaxPitch) : 0.0f;
}
float SafeVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

// Drives the mixer from the frame loop: settings every frame, and the clock when headless.
class AudioFrameHook : public EngineSystem {
  public:
    void OnRender() override {
        AudioMixer& mixer = AudioMixer::Get();
        // Settings go in before the clock moves, so this frame's advance already uses this frame's
        // pitch.
        mixer.Sync();
        if (!mixer.deviceDriven()) mixer.Advance(Time::unscaledDeltaTime());
    }
    void OnReset() override {
        AudioMixer::Get().StopAll();
        AudioRecorder::Clear();
    }
};

}  // namespace

AudioMixer& AudioMixer::Get() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::AudioMixer() {
    static AudioFrameHook hook;
    Engine::Get().AddSystem(&hook);
}

void AudioMixer::Apply(Voice& v, const AudioSource& source) {
    v.pitch = SafePitch(source.pitch);
    // Muting only zeroes the gain, so the voice keeps moving and unmuting picks it up further on.
    v.gain = source.mute ? 0.0f : SafeVolume(source.volume) * v.volumeScale;
    v.loop = v.main && source.loop;
}

void AudioMixer::Release(Voice& v) {
    v = Voice{};
}

void AudioMixer::Play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                      bool main) {
    if (!clip) return;
    clip->data();  // a clip's first play makes its samples, before the audio thread is held up
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    // A source's old main voice is reused even when another slot is free, which keeps it to one
    // main voice and makes Play a restart.
    if (main) {
        for (Voice& v : voices_)
            if (v.used && v.main && v.source.handle() == source.handle()) slot = &v;
    }
    for (Voice& v : voices_) {
        if (slot) break;
        if (!v.used || v.done) slot = &v;
    }
    // Every slot is sounding, so the lowest serial is cut off, even if it loops.
    if (!slot) {
        slot =
            &*std::min_element(voices_.begin(), voices_.end(),
                               [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
    }
    Release(*slot);
    Voice& v = *slot;
    v.used = true;
    v.main = main;
    v.source = &source;
    v.data = clip->data().data();
    v.count = clip->data().size();
    v.clip = std::move(clip);
    v.volumeScale = volumeScale;
    v.serial = nextSerial_++;
    // An empty clip starts out done, so Render never reads a sample that isn't there.
    v.done = v.count == 0;
    Apply(v, source);
}

void AudioMixer::Stop(const AudioSource& source) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.used && v.source.handle() == source.handle()) Release(v);
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_)
        if (v.used && !v.done && v.source.handle() == source.handle()) return true;
    return false;
}

// Counts clip seconds, not elapsed ones: position 24000 gives 0.5 at any pitch.
float AudioMixer::MainTime(const AudioSource& source) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_)
        if (v.used && !v.done && v.main && v.source.handle() == source.handle())
            return static_cast<float>(v.position / AudioClip::kSampleRate);
    return 0;
}

void AudioMixer::Sync() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.used) continue;
        const AudioSource* source = v.source.get();
        if (v.done || !source)
            Release(v);
        else
            Apply(v, *source);
    }
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        Release(v);
    headlessCarry_ = 0;
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.used && !v.done; }));
}

// Adds `frames` frames of one voice to `out`, reading between samples with linear interpolation.
// `step` is clip samples per output frame.
void AudioMixer::Render(Voice& v, float* out, int frames, int channels, double step) {
    const double count = static_cast<double>(v.count);
    for (int f = 0; f < frames; ++f) {
        const size_t i = static_cast<size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(i));
        const float a = v.data[i];
        // Position 2.25 gives sample 2 plus a quarter of the way to sample 3. After the last
        // sample a loop blends into its first, and other voices head for 0.
        const float b = i + 1 < v.count ? v.data[i + 1] : (v.loop ? v.data[0] : 0.0f);
        const float s = (a + (b - a) * frac) * v.gain;
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] += s;
        v.position += step;
        if (v.position >= count) {
            if (!v.loop) {
                v.done = true;
                return;
            }
            // fmod also copes with a step longer than the clip: with 3 samples and a step of 8,
            // position 8 wraps to 2, while taking off one length would leave 5, past the end.
            v.position = std::fmod(v.position, count);
        }
    }
}

// Moves one voice on by `samples` clip samples without producing output.
void AudioMixer::Skip(Voice& v, double samples) {
    const double count = static_cast<double>(v.count);
    v.position += samples;
    if (v.position < count) return;
    if (v.loop)
        v.position = std::fmod(v.position, count);
    else
        v.done = true;
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0) return;
    // Cleared before the rate check, so a bad sample rate still yields silence.
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    if (sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.used || v.done || v.pitch <= 0) continue;
        Render(v, out, frames, channels, double(v.pitch) * AudioClip::kSampleRate / sampleRate);
    }
    for (size_t i = 0, n = static_cast<size_t>(frames) * static_cast<size_t>(channels); i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
    if (!(seconds > 0)) return;
    std::lock_guard lock(mutex_);
    // Whole output frames only, so a clip ends on the same frame count as it would through Mix.
    const double frames = seconds * AudioClip::kSampleRate + headlessCarry_;
    const double whole = std::floor(frames);
    // Without the carry, very short frames would never add up: three calls worth 0.48 frames each
    // move 0, 0 and then 1 frame, leaving 0.44.
    headlessCarry_ = frames - whole;
    for (Voice& v : voices_) {
        if (!v.used || v.done || v.pitch <= 0) continue;
        Skip(v, whole * v.pitch);
    }
}

}  // namespace ph
