#pragma once

namespace ph {

// Registers every game component type, the board generator and the game's scenario commands.
void RegisterGameTypes();

}  // namespace ph
