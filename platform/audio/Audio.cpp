#include "platform/audio/Audio.h"

#include "platform/core/Assets.h"
#include "platform/core/TypeInfo.h"

namespace ph {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioSource>();
    Assets::RegisterKind(AudioClip::kAssetKind, &AudioClip::Load);
    AudioMixer::Get();  // installs the frame hook
}

}  // namespace ph
