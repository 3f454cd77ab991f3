#pragma once

namespace ph {

// The sound card end of the mixer: an SDL audio device at 48 kHz, float stereo, whose callback
// pulls AudioMixer::Mix. With no device (none present, or a dummy driver refusing) the game plays
// on in silence and the mixer keeps its headless clock; that is never a failure.
class AudioDevice {
  public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() { Close(); }

    // True when sound plays; false (with one logged warning) when it cannot.
    bool Open();
    void Close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

  private:
    unsigned device_ = 0;
    int rate_ = 0, channels_ = 0;
    bool subsystem_ = false;
};

}  // namespace ph
