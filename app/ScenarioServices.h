#pragma once
// What the runner needs of the preference store and of the local clock, in one place so the
// runner does not care which module keeps them.
#include <string>

#include "platform/core/Fields.h"

namespace ph::scenario {

void SetIntPref(const std::string& key, int value);
void SetFloatPref(const std::string& key, float value);
void SetStringPref(const std::string& key, const std::string& value);
// The store as one object {key: value}, keys sorted.
Json PrefsJson();
// Moves the local date-time by `seconds` (may be negative).
void MoveClock(double seconds);

}  // namespace ph::scenario
