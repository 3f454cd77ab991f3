/*
 * Turns the enumerator text that PH_ENUM makes of its arguments into a table of names and values,
 * then answers lookups both ways by scanning it in declaration order. The table is filled by the
 * constructor and only read afterwards.
 */
#include "platform/core/Enum.h"

#include <cctype>
#include <cstdlib>

namespace ph {
namespace {
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}
}  // namespace

EnumInfo::EnumInfo(const char* typeName, const char* list) : typeName_(typeName) {
    std::string_view rest(list);
    int next = 0;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        size_t eq = item.find('=');
        std::string name = Trim(item.substr(0, eq));
        if (name.empty()) continue;
        // An explicit value restarts the count: "Red, Blue, Yellow = 5, Green" gives 0, 1, 5 and
        // 6.
        if (eq != std::string_view::npos) next = std::atoi(Trim(item.substr(eq + 1)).c_str());
        entries_.emplace_back(name, next);
        ++next;
    }
}

std::string EnumInfo::NameOf(int value) const {
    // When two names share a value, the one declared first is returned.
    for (const auto& [name, v] : entries_)
        if (v == value) return name;
    return std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : entries_)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace ph
