/*
 * WireAudio registers the audio types by forwarding to RegisterAudioTypes.
 */
#include "app/ModuleWiring.h"
#include "platform/audio/Audio.h"

namespace ph {

void WireAudio() {
    RegisterAudioTypes();
}

}  // namespace ph
