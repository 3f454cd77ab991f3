#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ph {

// Names of an enum's values, so files and dumps can say "Red" instead of 0.
class EnumInfo {
  public:
    // `list` is the enumerator list as written: "Red, Blue, Yellow = 5, ...".
    EnumInfo(const char* typeName, const char* list);

    const std::string& typeName() const { return typeName_; }
    // The name of a value, or its number as text when it has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }

  private:
    std::string typeName_;
    std::vector<std::pair<std::string, int>> entries_;
};

// Declares an enum class with int values and its name table (found by argument lookup).
#define PH_ENUM(Name, ...)                                     \
    enum class Name : int { __VA_ARGS__ };                     \
    inline const ::ph::EnumInfo& EnumInfoOf(Name*) {           \
        static const ::ph::EnumInfo info(#Name, #__VA_ARGS__); \
        return info;                                           \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfoOf(static_cast<E*>(nullptr));
};

template <NamedEnum E>
const EnumInfo& EnumInfoFor() {
    return EnumInfoOf(static_cast<E*>(nullptr));
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoFor<E>().NameOf(static_cast<int>(value));
}

}  // namespace ph
