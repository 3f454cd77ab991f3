#pragma once
// Everything game code needs from the audio module.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipe.h"

namespace ph {

// Registers AudioSource, the "sound" asset loader, and the mixer's frame hook.
void RegisterAudioTypes();

}  // namespace ph
