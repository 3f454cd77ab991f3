// The audio device: no device is silence on the mixer's own clock, a device pulls the mixer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/sdl/AudioDevice.h"

namespace ph {
namespace {

TEST(AudioDevice, NoDeviceIsSilenceAndTheMixerKeepsItsOwnClock) {
    Log::Clear();
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(AudioMixer::Get().deviceDriven());
    bool warned = false;
    for (const auto& line : Log::Lines())
        warned |= line.level == Log::Level::Warning && line.text.rfind("No sound", 0) == 0;
    EXPECT_TRUE(warned);

    // A device that opens (the dummy one, which plays into nothing) pulls the mixer.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (device.Open()) {
        EXPECT_TRUE(AudioMixer::Get().deviceDriven());
        EXPECT_EQ(device.sampleRate(), 48000);
        device.Close();
        EXPECT_FALSE(AudioMixer::Get().deviceDriven());
    }
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST(AudioDevice, OpeningInTheBackgroundWarnsOnTheMainThreadOnceItIsOver) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        Log::Clear();
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioDevice device;
        device.OpenInBackground();
        bool open = false;
        for (int i = 0; i < 2000 && !open && Log::Lines().empty(); ++i) {
            open = device.Poll();
            SDL_Delay(1);
        }
        bool warned = false;
        for (const auto& line : Log::Lines())
            warned |= line.level == Log::Level::Warning && line.text.rfind("No sound", 0) == 0;
        if (std::string(driver) == "dummy") {
            // The dummy driver may be missing from a build of SDL: then it warns instead.
            EXPECT_NE(open, warned);
            EXPECT_EQ(AudioMixer::Get().deviceDriven(), open);
        } else {
            EXPECT_TRUE(warned);
            EXPECT_FALSE(open);
            EXPECT_FALSE(AudioMixer::Get().deviceDriven());
        }
        device.Close();  // also right while the open is still going on
        EXPECT_FALSE(AudioMixer::Get().deviceDriven());
    }
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace ph
