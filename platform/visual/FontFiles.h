#pragma once
#include <string>

namespace ph {

// True when `file` can name a file inside the font folders: a relative path with no "." or ".."
// part (an absolute path or one that climbs out would reach any file of the machine).
bool IsFontFileName(const std::string& file);

// The full path of the font file `file` in the system's font folders (/usr/share/fonts and
// its dejavu folder first, /usr/local/share/fonts, ~/.local/share/fonts): directly below one,
// else anywhere inside one; empty when there is none or `file` is not a font file name. Answers
// are remembered, since a search walks whole folders.
std::string FindFontFile(const std::string& file);

}  // namespace ph
