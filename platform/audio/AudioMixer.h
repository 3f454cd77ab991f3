#pragma once
#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/core/Ref.h"

namespace ph {

class AudioClip;
class AudioSource;

// Every sounding voice of every AudioSource, mixed into the output the desktop backend pulls.
//
// Two ways time moves on:
// - Headless (the default): there is no device, so a frame hook advances every voice by the
//   frame's unscaled time once a frame (in the render phase). A clip then stops sounding after
//   its length / pitch seconds of frames, exactly as a game expects of isPlaying.
// - Device-driven: the backend calls SetDeviceDriven(true) before it opens the device, and from
//   then on only Mix (called from the audio callback) moves voices forward. The frame hook keeps
//   copying the sources' volume, pitch, mute and loop into their voices.
//
// Voices live in a fixed table, so mixing never allocates. The callback never releases a clip:
// a voice that ends is only marked, and the main thread frees the slot at its next frame.
class AudioMixer {
  public:
    static constexpr int kMaxVoices = 64;
    // Pitch is kept in [0, kMaxPitch]; 0 holds a voice still.
    static constexpr float kMaxPitch = 8;

    // The one mixer; the first call also adds its frame hook to the engine.
    static AudioMixer& Get();

    // The backend switches to device time before opening the device, and back if it closes.
    void SetDeviceDriven(bool deviceDriven) { deviceDriven_ = deviceDriven; }
    bool deviceDriven() const { return deviceDriven_; }

    // Writes `frames` interleaved frames of `channels` channels at `sampleRate` (every channel gets
    // the same mono mix) and moves the voices on. Thread-safe; the audio callback calls it.
    void Mix(float* out, int frames, int channels, int sampleRate);
    // Moves every voice on by `seconds` of output without producing any (the headless clock).
    void Advance(double seconds);

    // Starts `clip` on `source`. The main voice (one per source) restarts from the beginning;
    // one-shots overlay it and each other. When the table is full the oldest voice gives way.
    void Play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
              bool main);
    // Silences every voice of `source` (its main clip and its one-shots).
    void Stop(const AudioSource& source);
    // True while the source's main clip or any of its one-shots still sounds.
    bool IsPlaying(const AudioSource& source) const;
    // Seconds into the source's main clip, or 0 when it is not playing.
    float MainTime(const AudioSource& source) const;

    // Copies each source's settings into its voices and frees ended voices (main thread, once a
    // frame; voices of destroyed sources end here).
    void Sync();
    // Ends every voice (Engine::Reset).
    void StopAll();
    // Voices sounding now.
    int voiceCount() const;

  private:
    AudioMixer();

    struct Voice {
        bool used = false;  // the slot holds a voice (only the main thread frees it)
        bool done = false;  // reached its end; set by mixing
        bool main = false;
        bool loop = false;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;  // keeps `data` alive
        const float* data = nullptr;
        size_t count = 0;
        double position = 0;  // in clip samples
        float pitch = 1;
        float gain = 1;
        float volumeScale = 1;
        uint64_t serial = 0;  // start order, for giving way when full
    };
    static void Apply(Voice& v, const AudioSource& source);
    static void Release(Voice& v);
    static void Render(Voice& v, float* out, int frames, int channels, double step);
    static void Skip(Voice& v, double samples);

    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_;
    std::atomic<bool> deviceDriven_{false};
    uint64_t nextSerial_ = 1;
    double headlessCarry_ = 0;  // fraction of an output frame left over from the last Advance
};

}  // namespace ph
