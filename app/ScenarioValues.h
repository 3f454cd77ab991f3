#pragma once
// Values in scripts are written as the dump writes them: numbers, true/false, null, "text",
// lists [1, 2]; a bare word is text (an enum name such as Red).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// A value as a script writes it; one that nests lists and objects deeper than content may
// (kMaxJsonDepth) is a WrongCommand.
Json ParseScenarioValue(std::string_view text);

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// One of == != < <= > >=; anything else is a WrongCommand.
CompareOp ParseCompareOp(std::string_view word);
const char* CompareOpText(CompareOp op);

// Numbers are equal when they are the same float (a dump holds floats in their shortest form);
// lists and objects compare element by element. Ordering needs two numbers (else WrongCommand).
bool CompareValues(const Json& actual, CompareOp op, const Json& expected);

// The value at `path` below `root`: object keys, list indexes, and `size` of a list.
std::optional<Json> ValueAtPath(const Json& root, const std::vector<std::string>& path,
                                std::string& why);

}  // namespace ph
