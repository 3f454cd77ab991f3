#pragma once

namespace ph {

// The scenario command `soak <seed> <actions> [levels]`: seeded random play that checks after
// every action that the board still holds together (see SoakCommand.cpp).
void RegisterSoakCommand();

}  // namespace ph
