#include "platform/sdl/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace ph {
namespace {

struct Format {
    int rate, channels;
};

void Pull(void* user, Uint8* stream, int bytes) {
    const Format& f = *static_cast<const Format*>(user);
    int frames = bytes / int(sizeof(float)) / f.channels;
    AudioMixer::Get().Mix(reinterpret_cast<float*>(stream), frames, f.channels, f.rate);
}

Format g_format{48000, 2};

}  // namespace

bool AudioDevice::Open() {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: the audio system did not start (") + SDL_GetError() +
                     ")");
        return false;
    }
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
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        AudioMixer::Get().SetDeviceDriven(false);
        Log::Warning(std::string("No sound: no audio device could be opened (") + SDL_GetError() +
                     ")");
        Close();
        return false;
    }
    // The callback only runs after unpausing, so the format it reads is settled here.
    g_format = {have.freq, have.channels};
    rate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        AudioMixer::Get().SetDeviceDriven(false);
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

}  // namespace ph
