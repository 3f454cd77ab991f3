#pragma once
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace ph {

// The text of a preferences file for `values`. Each value keeps its kind, and floats come back
// bit for bit (non-finite ones are written as text because JSON numbers cannot hold them).
std::string EncodePrefs(const PrefsMap& values);

// Reads the text of a preferences file into `out`. On failure `out` is left empty and the
// result says what is wrong (a parse error or the JSON path of a value of the wrong shape).
PrefsResult DecodePrefs(std::string_view text, PrefsMap& out);

}  // namespace ph
