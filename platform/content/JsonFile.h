#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

// Lists and objects nest at most this deep in a content file (every scene and template of the
// game stays within a dozen); deeper files are refused before anything walks them.
inline constexpr int kMaxJsonDepth = 100;
// A content file is at most this large.
inline constexpr uint64_t kMaxContentFileBytes = uint64_t{16} << 20;

// Parses JSON text (comments allowed). A syntax error becomes one line in `errors` that names
// `shownName` with the line and column of the fault; a number no double holds (1e400) and nesting
// deeper than kMaxJsonDepth name the JSON path of the value.
std::optional<Json> ParseJson(const std::string& text, const std::string& shownName,
                              std::vector<std::string>& errors);

// Reads and parses a file; a missing or unreadable file is an error like a syntax error.
std::optional<Json> ReadJsonFile(const std::string& path, const std::string& shownName,
                                 std::vector<std::string>& errors);

}  // namespace ph
