#include "platform/services/VibrationPattern.h"

#include <algorithm>
#include <cmath>

namespace ph {
namespace {

constexpr int kShortest = 8;    // ms: a motor does not spin up in less
constexpr int kLongest = 5000;  // ms: no effect of the game is meant to buzz on and on

}  // namespace

std::vector<int> VibrationPattern(const HapticEffect& effect) {
    if (effect.preset) {
        switch (*effect.preset) {
            case HapticPreset::LightImpact:
                return {12};
            case HapticPreset::SoftImpact:
                return {18, 30, 18};
            case HapticPreset::RigidImpact:
                return {40};
        }
    }
    const float seconds = std::isfinite(effect.duration) ? effect.duration : 0.0f;
    const int full = int(std::lround(std::clamp(seconds, 0.0f, kLongest / 1000.0f) * 1000.0f));
    if (full <= 0) return {};
    const float amplitude =
        std::clamp(std::isnan(effect.amplitude) ? 0.0f : effect.amplitude, 0.0f, 1.0f);
    const int on = int(std::lround(float(full) * (0.25f + 0.75f * amplitude)));
    return {std::clamp(on, std::min(kShortest, full), full)};
}

}  // namespace ph
