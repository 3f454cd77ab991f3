#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Enum.h"

namespace ph {

// The three strengths of tap the game plays: light (selection, passengers), soft (crashes,
// bombs) and rigid (cages, completed walks).
PH_ENUM(HapticPreset, LightImpact, SoftImpact, RigidImpact)

// One vibration as played. Presets carry the motor settings they stand for, so an output only
// ever needs amplitude, frequency and duration.
struct HapticEffect {
    std::optional<HapticPreset> preset;  // empty for a constant vibration
    float amplitude = 0;                 // 0..1
    float frequency = 0;                 // 0..1, low to high motor speed
    float duration = 0;                  // seconds
    double time = 0;                     // game time when it was played
    long frame = 0;
};

// The haptics package. Everything played is recorded for tests and the scenario runner; an
// output hook (the desktop backend's controller rumble) feels it. While switched off nothing is
// played, recorded or sent.
class Haptics {
  public:
    // Receives every effect that is played (the backend turns it into rumble).
    using Output = std::function<void(const HapticEffect&)>;

    // Plays one of the three impact presets.
    static void PlayPreset(HapticPreset preset);
    // Plays a steady vibration. Amplitude and frequency are clamped to 0..1 and a negative duration
    // to 0; NaN counts as 0.
    static void PlayConstant(float amplitude, float frequency, float duration);

    // The global switch (on at start-up); the settings panel sets it from the saved setting.
    static void SetHapticsEnabled(bool enabled);
    // Whether the global switch is on.
    static bool hapticsEnabled();

    // Where played effects go besides the record; empty for none.
    static void SetOutput(Output output);
    // The output now set (so another can be put in front of it).
    static const Output& output();

    // The motor settings of a preset.
    static HapticEffect PresetEffect(HapticPreset preset);

    // The most recent effects, oldest first (a long run keeps only the latest few thousand).
    static const std::vector<HapticEffect>& played();
    // How many effects were played since start-up or the last reset.
    static size_t playedCount();
    // Forgets the record and the count.
    static void ClearPlayed();
    // Switch on, no output, nothing recorded.
    static void ResetForTests();
};

}  // namespace ph
