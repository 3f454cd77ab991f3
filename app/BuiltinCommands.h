#pragma once
// What the built-in scenario commands share: reading their words, finding what they name, and
// adding them to the runner.
#include <functional>
#include <string>

#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "platform/core/Fields.h"
#include "platform/prefs/PrefsValue.h"

namespace ph {

// The most frames one `frames` or `seconds` command runs: an hour of play at 60 frames a second.
constexpr int kMaxFramesPerCommand = 60 * 3600;
constexpr double kMaxSecondsPerCommand = 3600;

// Throws "usage: <usage>" unless the line has from `min` to `max` words after the command.
void NeedArgs(const ScenarioLine& l, size_t min, size_t max, const std::string& usage);
// A finite number; anything else is a WrongCommand naming `what`.
double Number(const std::string& word, const char* what);
// A number that a float holds (1e39 is out of range).
float Float(const std::string& word, const char* what);
// A whole number that an int holds.
int Integer(const std::string& word, const char* what);
// The text after the first `skip` words of a command.
std::string TextAfterWords(const ScenarioLine& l, size_t skip);
// The component a target names, with its field checked; null after reporting a problem.
Component* ResolveTarget(Scenario& s, const ComponentTarget& t);
// The preference store as `prefs` prints it: floats in their shortest form, as dumps write them.
Json PrefsJson();
// One stored value as PrefsJson writes it.
Json PrefsValueJson(const PrefsValue& value);

// Adds a one-line command (not a block) to the runner.
void AddCommand(const char* name, const char* usage, const char* help,
                std::function<void(Scenario&, const ScenarioLine&)> run);

// The built-ins by topic, registered in this order so --help lists them as before: running
// frames and touching the screen; the clock, the app's pause and the preference store; reading,
// writing and calling through the field lists and method tables; the checks.
void RegisterPlayCommands();
void RegisterDeviceCommands();
void RegisterFieldCommands();
void RegisterCheckCommands();

}  // namespace ph
