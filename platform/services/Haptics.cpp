/*
 * Turns preset and constant requests into effects and sends both through one private function,
 * which stamps them with game time and frame, records and counts them, then hands them to the
 * output hook. The switch, hook, record and count live in one shared state object. The switch is
 * read before anything else is touched, so a disabled call leaves no trace.
 */
#include "platform/services/Haptics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ph {
namespace {

// Trimming waits until the record holds twice this many, 8192, then keeps the newest 4096, so the
// cost of moving entries falls on about one play in 4096.
constexpr size_t kKeepPlayed = 4096;

struct State {
    bool enabled = true;
    Haptics::Output output;
    std::vector<HapticEffect> played;
    // Trimming does not lower this, so it can exceed the record's size.
    size_t count = 0;
};

State& S() {
    static State state;
    return state;
}

float Unit(float v) {
    // NaN needs its own test, because std::clamp would return it unchanged.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void Play(HapticEffect effect) {
    State& s = S();
    if (!s.enabled) return;
    effect.time = Time::timeAsDouble();
    effect.frame = Time::frameCount();
    if (s.played.size() >= 2 * kKeepPlayed)
        s.played.erase(s.played.begin(), s.played.end() - kKeepPlayed);
    s.played.push_back(effect);
    ++s.count;
    if (!s.output) return;
    // A failed device is never fatal: the game goes on without the buzz.
    try {
        // The effect is already recorded and counted here, so a throwing output does not lose it.
        s.output(effect);
    } catch (const std::exception& e) {
        Log::Error(std::string("Haptics output failed: ") + e.what());
    } catch (...) {
        Log::Error("Haptics output failed");
    }
}

}  // namespace

HapticEffect Haptics::PresetEffect(HapticPreset preset) {
    // Three clearly different taps: short and high, long and low, and a hard full-strength knock.
    switch (preset) {
        case HapticPreset::LightImpact:
            return {preset, 0.3f, 0.7f, 0.03f};
        case HapticPreset::SoftImpact:
            return {preset, 0.55f, 0.25f, 0.08f};
        case HapticPreset::RigidImpact:
            return {preset, 1.0f, 0.9f, 0.06f};
    }
    return {preset, 0, 0, 0};
}

void Haptics::PlayPreset(HapticPreset preset) {
    Play(PresetEffect(preset));
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    HapticEffect e;
    e.amplitude = Unit(amplitude);
    e.frequency = Unit(frequency);
    e.duration = std::isnan(duration) ? 0.0f : std::max(duration, 0.0f);
    Play(e);
}

void Haptics::SetHapticsEnabled(bool enabled) {
    S().enabled = enabled;
}
bool Haptics::hapticsEnabled() {
    return S().enabled;
}
void Haptics::SetOutput(Output output) {
    S().output = std::move(output);
}
const Haptics::Output& Haptics::output() {
    return S().output;
}

const std::vector<HapticEffect>& Haptics::played() {
    return S().played;
}
size_t Haptics::playedCount() {
    return S().count;
}
void Haptics::ClearPlayed() {
    S().played.clear();
    S().count = 0;
}

void Haptics::ResetForTests() {
    // This also drops the output hook, which ClearPlayed keeps.
    S() = State{};
}

}  // namespace ph
