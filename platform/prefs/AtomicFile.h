#pragma once
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace ph {

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old
// file or the new one, never a mix: the bytes go to a temporary file in the same folder, which
// is synced, renamed over `path`, and the folder is synced so the rename itself is durable.
// The temporary file is always made afresh, never through a link that stands at its name. On
// failure the temporary file is removed and the error names the step, the file and errno.
PrefsResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// The temporary file WriteFileAtomically uses for `path`.
std::string TemporaryPathFor(const std::string& path);

}  // namespace ph
