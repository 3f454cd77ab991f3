#pragma once
#include <vector>

#include "platform/services/Haptics.h"

namespace ph {

// A haptic effect as a phone browser's vibration interface takes it: milliseconds of vibration
// and of pause, in turn, starting with a vibration. That motor is only on or off, so the three
// presets are told apart by shape (light: one tick; soft: two short taps; rigid: one hard knock)
// and a constant vibration's strength becomes its length: the full duration at full amplitude,
// a quarter of it at none, never under 8 ms (a motor does not spin up in less). Empty for an
// effect of no duration.
std::vector<int> VibrationPattern(const HapticEffect& effect);

}  // namespace ph
