#pragma once
// The parameters a sound effect is synthesised from. A sound is a few layered notes; each note is
// one oscillator (with optional harmonics) shaped by an envelope and placed at a start time, so a
// jingle is a little arpeggio and a thump is a sine sweep under a burst of noise.
//
//   "win_1": { "volume": 0.5, "notes": [
//       { "wave": "triangle", "frequency": 523.25, "start": 0.00, "duration": 0.2,
//         "envelope": { "attack": 0.005 } },
//       { "wave": "triangle", "frequency": 659.25, "start": 0.09, "duration": 0.2 } ] }
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// The oscillator shapes. Noise is random values drawn `frequency` times a second and joined by
// straight lines: high rates hiss, low rates rumble.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// The file name of a waveform ("sine", ...), and the reverse.
const char* WaveformName(Waveform wave);
std::optional<Waveform> WaveformFromName(const std::string& name);

// Loudness over a note's life: rise over `attack`, fall to `sustain` over `decay`, hold, and fall
// to silence over the last `release` seconds. With the defaults it is a plain attack/decay pluck.
struct Envelope {
    float attack = 0.005f;       // seconds
    std::optional<float> decay;  // seconds; unset: the rest of the note before the release
    float sustain = 0;           // level in [0, 1]
    float release = 0;           // seconds
};

// One oscillator voice of a sound.
struct SoundNote {
    Waveform wave = Waveform::Sine;
    float frequency = 440;         // Hz at the note's start
    std::optional<float> sweepTo;  // Hz at the note's end (an exponential glide)
    float start = 0;               // seconds from the clip's start
    float duration = 0;            // seconds
    float volume = 1;              // in [0, 1]
    Envelope envelope;
    std::vector<float> partials;  // amplitudes of harmonics 1, 2, 3, ...; empty: just the first
};

// A whole sound: notes summed, scaled by `volume`, and kept within [-1, 1].
struct SoundRecipe {
    std::vector<SoundNote> notes;
    float volume = 1;               // in [0, 1]
    std::optional<float> duration;  // seconds; unset: until the last note ends
    uint32_t seed = 1;              // noise generator seed, so a sound is the same every run
};

// Upper bounds that keep a typo from asking for minutes of audio.
inline constexpr float kMaxSoundSeconds = 10;
inline constexpr float kMaxSoundFrequency = 20000;
inline constexpr size_t kMaxPartials = 16;
inline constexpr size_t kMaxNotes = 64;

// Reads a recipe from its JSON definition. Wrong types, unknown keys and unknown waveforms are
// reported with their JSON path; returns false if anything was reported.
bool ReadRecipe(const Json& definition, SoundRecipe& recipe, LoadContext& ctx);
// Checks ranges (positive durations, audible frequencies, envelopes that fit their notes);
// returns false if anything was reported.
bool ValidateRecipe(const SoundRecipe& recipe, LoadContext& ctx);

}  // namespace ph
