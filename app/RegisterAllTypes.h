#pragma once

namespace ph {

// Registers every component type, asset kind, content generator and scenario command of the
// engine modules and the game, and adds the modules' systems to the frame loop. Idempotent.
void RegisterAllTypes();

}  // namespace ph
