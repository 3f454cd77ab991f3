#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// Plays clips for its game object: one main clip (Play restarts it) plus any number of overlaid
// one-shots. Volume, pitch and mute apply live to everything the source is playing.
class AudioSource : public Component {
    PH_COMPONENT(AudioSource)

  public:
    std::shared_ptr<AudioClip> clip;  // the main clip
    float volume = 1;                 // in [0, 1]
    float pitch = 1;                  // playback speed: 2 plays an octave up in half the time
    bool loop = false;                // the main clip starts over at its end
    bool mute = false;                // plays on, silently
    bool playOnAwake = true;          // Play whenever the source becomes enabled and active

    template <class V>
    void fields(V& v) {
        Component::fields(v);
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("mute", mute);
        v("playOnAwake", playOnAwake);
        v.Property("isPlaying", [this] { return isPlaying(); });
    }
    template <class M>
    static void methods(M& m) {
        m("Play", &AudioSource::Play);
        m("Stop", &AudioSource::Stop);
    }

    // Starts `clip` from the beginning; one-shots already sounding go on.
    void Play();
    // Plays `oneShot` once over whatever the source is playing, at volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // Silences the main clip and every one-shot.
    void Stop();
    // True while the main clip or any one-shot still sounds.
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;

    void OnEnable() override;   // playOnAwake starts the clip here
    void OnDisable() override;  // a disabled or hidden source falls silent

  private:
    bool CanPlay(const char* what) const;
    void Record(const AudioClip& played, float volumeScale, bool oneShot) const;
};

}  // namespace ph
