#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace ph {

// The sound card end of the mixer: an SDL audio device at 48 kHz, float stereo, whose callback
// pulls AudioMixer::Mix. With no device (none present, or a dummy driver refusing) the game plays
// on in silence and the mixer keeps its headless clock; that is never a failure.
//
// Starting the audio system, and above all giving it back when no device opens, can take a
// tenth of a second, so the window opens it in the background: the game draws and plays from the
// first frame, silent until the device is there.
class AudioDevice {
  public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() { Close(); }

    // True when sound plays; false (with one logged warning) when it cannot.
    bool Open();
    // Opens the device on a thread of its own; Poll tells when that is over.
    void OpenInBackground();
    // On the main thread, once a frame: after a background open ends, logs its warning if it
    // failed. True once the device is open.
    bool Poll();
    // Waits for a background open, then closes the device.
    void Close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

  private:
    // The SDL part of opening: empty when the device plays, otherwise the warning to log.
    std::string OpenDevice();
    // Waits for the background open and logs what it has to say.
    void Finish();

    std::atomic<unsigned> device_{0};
    int rate_ = 0, channels_ = 0;
    bool subsystem_ = false;
    std::thread opener_;
    std::atomic<bool> opened_{false};  // the background open is over
    std::string warning_;              // written by the opener before `opened_`
};

}  // namespace ph
