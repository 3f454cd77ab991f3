#pragma once

namespace ph {

// The scenario command that authors a passenger floor inside a script (`floor ... end`).
void RegisterPassengerCommands();

}  // namespace ph
