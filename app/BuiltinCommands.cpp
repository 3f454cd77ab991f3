/*
 * Gives the scenario commands their shared helpers for reading words, finding components and
 * printing preferences, and registers the built-in commands. The number readers accept a word only
 * when all of it is a number in range, and otherwise throw WrongCommand. A script's mistakes end
 * in that exception, while a component that cannot be found is reported on the scenario and
 * returned as null, so callers must test the result.
 */
#include "app/BuiltinCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ScenarioExtensions.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/Prefs.h"

namespace ph {

void NeedArgs(const ScenarioLine& l, size_t min, size_t max, const std::string& usage) {
    if (l.args.size() < min || l.args.size() > max) throw WrongCommand("usage: " + usage);
}

double Number(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        double v = std::stod(word, &used);
        // `used` catches trailing text: "12px" converts to 12 but uses 2 of its 4 characters. The
        // finite test refuses "inf" and "nan", which stod accepts.
        if (used == word.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    throw WrongCommand(std::string("expected ") + what + ", got \"" + word + "\"");
}

float Float(const std::string& word, const char* what) {
    double v = Number(word, what);
    // The range is tested while the value is still a double, because converting one that is out of
    // range to float is undefined.
    if (std::abs(v) > std::numeric_limits<float>::max())
        throw WrongCommand(std::string("expected ") + what +
                           " within the range of a float, got \"" + word + "\"");
    return static_cast<float>(v);
}

int Integer(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        long v = std::stol(word, &used);
        // A long can be wider than an int, hence the explicit limits. "3.0" is refused, since stol
        // stops at the point.
        if (used == word.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    } catch (const std::exception&) {
    }
    throw WrongCommand(std::string("expected ") + what + ", got \"" + word + "\"");
}

// Cuts the words off the raw text instead of joining the arguments, so spacing inside the
// remainder survives: skipping 2 words of `A.b == "x  y"` leaves `"x  y"`. Each skipped word must
// occur in the raw text as written.
std::string TextAfterWords(const ScenarioLine& l, size_t skip) {
    std::string rest = l.rest;
    for (size_t i = 0; i < skip && i < l.args.size(); ++i) {
        size_t at = rest.find(l.args[i]);
        rest = Trim(rest.substr(at + l.args[i].size()));
    }
    return rest;
}

Component* ResolveTarget(Scenario& s, const ComponentTarget& t) {
    std::string why;
    Component* c = FindTargetComponent(t, why);
    if (!c) {
        s.Problem(why);
        return nullptr;
    }
    // Only the first path part is checked here; deeper parts are left to the caller. `enabled` is
    // let through because it is not in the field list.
    if (!t.path.empty() && t.path[0] != "enabled") {
        auto names = t.type->fieldNames(*c);
        if (std::find(names.begin(), names.end(), t.path[0]) == names.end()) {
            std::string list;
            for (const auto& n : names)
                list += (list.empty() ? "" : ", ") + n;
            throw WrongCommand(t.type->name + " has no field \"" + t.path[0] +
                               "\" (fields: " + list + ")");
        }
    }
    return c;
}

Json PrefsValueJson(const PrefsValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    // Widening 0.1f directly would print 0.10000000149011612; the shortest form gives 0.1.
    if (const auto* f = std::get_if<float>(&value)) return ShortestDouble(*f);
    return std::get<std::string>(value);
}

Json PrefsJson() {
    // The store is sorted and its keys unique, so each entry is appended: a key lookup per
    // insert would make a store of a million keys take hours.
    Json out = Json::object();
    auto& entries = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
    entries.reserve(Prefs::values().size());
    for (const auto& [key, value] : Prefs::values())
        entries.emplace_back(key, PrefsValueJson(value));
    return out;
}

void AddCommand(const char* name, const char* usage, const char* help,
                std::function<void(Scenario&, const ScenarioLine&)> run) {
    ScenarioExtensions::AddCommand({name, usage, help, false, std::move(run)});
}

// The flag makes a second call do nothing, so no command is added twice.
void RegisterBuiltinScenarioCommands() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterObservationCommands();
    RegisterPlayCommands();
    RegisterDeviceCommands();
    RegisterFieldCommands();
    RegisterCheckCommands();
}

}  // namespace ph
