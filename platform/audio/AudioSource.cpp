/*
 * Turns a component's play calls into mixer voices. Play and PlayOneShot first refuse a missing
 * clip, then a disabled source, and only then log the call and hand it to the mixer, so a refused
 * call leaves no record. The source keeps no playback state: isPlaying and time ask the mixer.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ph {

PH_DEFINE_COMPONENT(AudioSource)

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string(what) + " on the disabled audio source of \"" + name() +
                 "\" was ignored");
    return false;
}

// Logs the fields as set, before the mixer limits them: a pitch of 20 is recorded as 20 though it
// sounds at 8.
void AudioSource::Record(const AudioClip& played, float volumeScale, bool oneShot) const {
    AudioRecorder::Record(
        {Time::timeAsDouble(), name(), played.name, pitch, volume, volumeScale, oneShot, mute});
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("Play on the audio source of \"" + name() + "\" has no clip to play");
        return;
    }
    if (!CanPlay("Play")) return;
    Record(*clip, 1, false);
    AudioMixer::Get().Play(*this, clip, 1, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("PlayOneShot on the audio source of \"" + name() + "\" was given no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Also catches NaN, which would otherwise poison the whole mix.
    if (!(volumeScale >= 0)) volumeScale = 0;
    // Has to come before the mixer call, which moves `oneShot` away.
    Record(*oneShot, volumeScale, true);
    AudioMixer::Get().Play(*this, std::move(oneShot), volumeScale, false);
}

void AudioSource::Stop() {
    AudioMixer::Get().Stop(*this);
}

bool AudioSource::isPlaying() const {
    return AudioMixer::Get().IsPlaying(*this);
}

float AudioSource::time() const {
    return AudioMixer::Get().MainTime(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace ph
