/*
 * Connects an SDL audio device to the mixer. OpenDevice does the SDL work and returns a warning
 * instead of logging it, because it may run on the opener thread; Open or Finish logs it on the
 * calling thread. Once unpaused, the device calls Pull from SDL's audio thread, and Pull fills
 * each buffer from the mixer.
 */
#include "platform/sdl/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace ph {
namespace {

struct Format {
    int rate, channels;
};

// SDL counts in bytes and the mixer in frames: 4096 bytes of float stereo are 4096 / 4 / 2 = 512
// frames.
void Pull(void* user, Uint8* stream, int bytes) {
    const Format& f = *static_cast<const Format*>(user);
    int frames = bytes / int(sizeof(float)) / f.channels;
    AudioMixer::Get().Mix(reinterpret_cast<float*>(stream), frames, f.channels, f.rate);
}

Format g_format{48000, 2};

}  // namespace

std::string AudioDevice::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::string("No sound: the audio system did not start (") + SDL_GetError() + ")";
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: taps feel immediate
    want.callback = Pull;
    want.userdata = &g_format;
    // The mixer must be on device time before the first callback can run.
    AudioMixer::Get().SetDeviceDriven(true);
    // Rate and channel count may come back different in `have`, but the sample format may not, so
    // Pull can rely on floats.
    unsigned device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device) {
        std::string warning =
            std::string("No sound: no audio device could be opened (") + SDL_GetError() + ")";
        AudioMixer::Get().SetDeviceDriven(false);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return warning;
    }
    // The callback only runs after unpausing, so the format it reads is settled here.
    g_format = {have.freq, have.channels};
    rate_ = have.freq;
    channels_ = have.channels;
    // Stored after the rate and channel count, so a thread that sees isOpen() turn true also sees
    // those two.
    device_ = device;
    SDL_PauseAudioDevice(device, 0);
    return {};
}

bool AudioDevice::Open() {
    Close();
    std::string warning = OpenDevice();
    if (!warning.empty()) Log::Warning(warning);
    return warning.empty();
}

void AudioDevice::OpenInBackground() {
    // Joins an earlier opener first; assigning to a thread that is still joinable would end the
    // program.
    Close();
#ifdef __EMSCRIPTEN__
    Open();  // a page has no threads to spare; its audio starts at once anyway
#else
    opened_ = false;
    opener_ = std::thread([this] {
        warning_ = OpenDevice();
        // Set last: once Poll sees it, the warning is complete and the join hardly waits.
        opened_ = true;
    });
#endif
}

void AudioDevice::Finish() {
    // A thread can be joined once, so later calls return here and the warning is logged a single
    // time.
    if (!opener_.joinable()) return;
    opener_.join();
    if (!warning_.empty()) Log::Warning(warning_);
    warning_.clear();
}

bool AudioDevice::Poll() {
    if (opener_.joinable() && opened_) Finish();
    return isOpen();
}

void AudioDevice::Close() {
    Finish();
    // Swapping in 0 makes a repeated Close harmless. The device goes before the mixer returns to
    // its own clock, so no callback is still pulling by then.
    if (unsigned device = device_.exchange(0)) {
        SDL_CloseAudioDevice(device);
        AudioMixer::Get().SetDeviceDriven(false);
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

}  // namespace ph
