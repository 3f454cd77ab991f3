#pragma once
#include <string>

namespace ph {

// Where this game keeps its files when no --data-dir is given: $XDG_DATA_HOME/pairhop, else
// $HOME/.local/share/pairhop. Empty when neither variable is usable (the game then runs with
// memory-only preferences).
std::string DefaultDataDirectory();

}  // namespace ph
