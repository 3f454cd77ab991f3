#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace ph {

// One stored preference: a key holds exactly one of these kinds at a time.
using PrefsValue = std::variant<int32_t, float, std::string>;

// The whole store, sorted by key so files and dumps come out in a stable order.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// What a store operation that touches the disk reports: ok, or why not.
struct PrefsResult {
    bool ok = true;
    std::string error;
};

}  // namespace ph
