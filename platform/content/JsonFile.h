#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// Parses JSON text (comments allowed). A syntax error becomes one line in `errors` that names
// `shownName` with the line and column of the fault.
std::optional<Json> ParseJson(const std::string& text, const std::string& shownName,
                              std::vector<std::string>& errors);

// Reads and parses a file; a missing or unreadable file is an error like a syntax error.
std::optional<Json> ReadJsonFile(const std::string& path, const std::string& shownName,
                                 std::vector<std::string>& errors);

}  // namespace ph
