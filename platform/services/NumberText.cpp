/*
 * Converts 32-bit and 64-bit integers to and from decimal text through one shared template for
 * each direction.
 */
#include "platform/services/NumberText.h"

#include <charconv>

namespace ph {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class T>
bool TryParse(std::string_view text, T& value) {
    // Set up front so that each failing return below leaves 0.
    value = 0;
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // from_chars takes a "-" but not a "+"; a "+" followed by another sign must still fail.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    // Parsed into a local because from_chars stores 12 for "12a" before the end check rejects it.
    T parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Catches out-of-range values such as "2147483648" for 32 bits, and leftover text.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <class T>
std::string Format(T value) {
    // The longest result, "-9223372036854775808", takes 20 characters, so to_chars cannot run out
    // of room.
    char text[24];
    auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& value) {
    return TryParse(text, value);
}
bool TryParseInt64(std::string_view text, int64_t& value) {
    return TryParse(text, value);
}
std::string FormatInt(int32_t value) {
    return Format(value);
}
std::string FormatInt64(int64_t value) {
    return Format(value);
}

}  // namespace ph
