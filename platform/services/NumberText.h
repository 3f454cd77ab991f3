#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ph {

// Whole numbers to and from decimal text, without exceptions: saved tick counts and other
// numbers kept as text go through these.

// Reads an optionally signed decimal integer, allowing spaces around it. On any other text, or
// a value beyond the type's range, returns false and sets `value` to 0.
bool TryParseInt(std::string_view text, int32_t& value);
// The same for 64-bit values such as saved tick counts.
bool TryParseInt64(std::string_view text, int64_t& value);

// Plain decimal digits with a leading "-" for negatives ("-42", "638400000000000000").
std::string FormatInt(int32_t value);
// The same for 64-bit values; TryParseInt64 reads the result back exactly.
std::string FormatInt64(int64_t value);

}  // namespace ph
