/*
 * Holds preferences set by scripts in one in-memory JSON object, and adds up clock moves in a
 * separate offset. Each setter writes its key and then re-sorts the whole object, so PrefsJson can
 * return a copy without further work.
 */
#include "app/ScenarioServices.h"

#include <map>

namespace ph::scenario {
namespace {
// Held here until the preference store and the local clock join the build.
Json& Store() {
    static Json store = Json::object();
    return store;
}
double g_clockOffset = 0;
// Rebuilds the store through a std::map, so keys end up in byte order whatever order they were set
// in: setting "b" and then "a" gives a, b.
void Sort() {
    std::map<std::string, Json> sorted;
    for (auto it = Store().begin(); it != Store().end(); ++it)
        sorted[it.key()] = it.value();
    Json out = Json::object();
    for (auto& [k, v] : sorted)
        out[k] = v;
    Store() = out;
}
}  // namespace

void SetIntPref(const std::string& key, int value) {
    Store()[key] = value;
    Sort();
}
void SetFloatPref(const std::string& key, float value) {
    // The float goes through ShortestDouble first, since plain widening would turn 0.1f into about
    // 0.10000000149.
    Store()[key] = ShortestDouble(value);
    Sort();
}
void SetStringPref(const std::string& key, const std::string& value) {
    Store()[key] = value;
    Sort();
}
Json PrefsJson() {
    return Store();
}
void MoveClock(double seconds) {
    g_clockOffset += seconds;
}

}  // namespace ph::scenario
