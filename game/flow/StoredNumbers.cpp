/*
 * Looks a key up in the preference values and returns its integer only if both kind and lower
 * bound fit; a key that is absent gives nothing, without a warning.
 */
#include "game/flow/StoredNumbers.h"

#include <cstdint>
#include <variant>

#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"

namespace ph {

void ReadAsMissing(std::string_view reader, std::string_view key, const std::string& what) {
    Log::Warning(std::string(reader) + ": the stored " + std::string(key) + " " + what +
                 "; it is read as missing");
}

std::optional<int> StoredInt(std::string_view reader, std::string_view key, int least) {
    auto it = Prefs::values().find(key);
    if (it == Prefs::values().end()) return std::nullopt;
    const int32_t* value = std::get_if<int32_t>(&it->second);
    if (!value) {
        ReadAsMissing(reader, key, "is not an integer");
        return std::nullopt;
    }
    // The bound itself is allowed: with a least of 1, a stored 1 is returned and a 0 is not.
    if (*value < least) {
        ReadAsMissing(reader, key, std::to_string(*value) + " is below " + std::to_string(least));
        return std::nullopt;
    }
    return *value;
}

}  // namespace ph
