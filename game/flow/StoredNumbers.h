#pragma once
// Numbers read back from the preference store, where a damaged or hand-edited file may hold a
// value of another kind or out of the range its use allows: such a value reads as missing, with
// a warning that names the key, and the reader's next save writes it again of its own kind.
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace ph {

// Says that `reader`'s stored `key` cannot be used (`what` is wrong with it) and is read as
// missing.
void ReadAsMissing(std::string_view reader, std::string_view key, const std::string& what);

// A stored integer of at least `least`: nothing when the key is missing, holds another kind or a
// smaller number (the last two with a warning).
std::optional<int> StoredInt(std::string_view reader, std::string_view key, int least = INT_MIN);

}  // namespace ph
