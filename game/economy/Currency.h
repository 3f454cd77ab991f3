#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace ph {

// Currency sums stop at the limits of an int instead of overflowing, so a total near the maximum
// stays at the maximum and is never saved as a negative number.
inline int ClampCurrency(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
inline int AddCurrency(int total, int amount) {
    return ClampCurrency(int64_t{total} + amount);
}
inline int SubtractCurrency(int total, int amount) {
    return ClampCurrency(int64_t{total} - amount);
}

}  // namespace ph
