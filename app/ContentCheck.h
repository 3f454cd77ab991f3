#pragma once
#include <iosfwd>
#include <string>

namespace ph {

// `pairhop --check-content`: opens the content folder `dir` as a testers' build and loads every
// scene of build.json (the boot scene first, as play does, then each scene with one frame run)
// and every template, so a fault anywhere is found before a player opens the scene. Every fault
// goes to `err` as one line naming its file and JSON path (and every warning or error game code
// logged while a scene started); `out` gets one line per scene and a summary. True when everything
// loads cleanly. Saves go to a scratch store, never the player's.
bool CheckContent(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace ph
