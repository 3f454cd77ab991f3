#pragma once
#include <string>
#include <vector>

namespace ph {

// One call that started a sound: what tests and scenario checks read instead of listening.
struct PlayRecord {
    double time = 0;        // scaled game time of the call
    std::string source;     // name of the source's game object
    std::string clip;       // name of the clip
    float pitch = 1;        // the source's pitch at the call
    float volume = 1;       // the source's volume at the call
    float volumeScale = 1;  // the one-shot's volume scale (1 for Play)
    bool oneShot = false;   // PlayOneShot rather than Play
    bool mute = false;      // the source was muted (it still plays, silently)
};

// Keeps every Play and PlayOneShot in call order, headless or not. Engine::Reset clears it.
class AudioRecorder {
  public:
    static void Record(PlayRecord record);
    static const std::vector<PlayRecord>& Plays();
    static void Clear();
    // Long desktop sessions may switch recording off; it is on by default.
    static void SetEnabled(bool enabled);
    static bool enabled();
};

}  // namespace ph
