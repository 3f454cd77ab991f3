#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace ph {

// A preferences file is at most this large (the game's own store takes a few hundred bytes):
// a larger file is refused when read and a larger store is not written.
inline constexpr size_t kMaxPrefsFileBytes = size_t{16} << 20;

// The text of a preferences file for `values`. Each value keeps its kind, and floats come back
// bit for bit (non-finite ones are written as text because JSON numbers cannot hold them).
std::string EncodePrefs(const PrefsMap& values);

// Reads the text of a preferences file into `out`. A damaged file fails saying what is wrong (a
// parse error, or the JSON path of each value of the wrong shape) and `out` keeps what could be
// read: every good entry beside the bad ones, or the entries before the fault of a file that does
// not parse (a file cut short). A file of another format or version gives nothing.
PrefsResult DecodePrefs(std::string_view text, PrefsMap& out);

}  // namespace ph
