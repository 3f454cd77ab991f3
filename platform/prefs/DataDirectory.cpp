#include "platform/prefs/DataDirectory.h"

#include <cstdlib>

namespace ph {

std::string DefaultDataDirectory() {
    // The base-directory convention says relative values are invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/pairhop";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/pairhop";
    return {};
}

}  // namespace ph
