#pragma once

namespace ph {

// Registers every component type, asset kind, content generator and scenario command of the
// engine modules and the game, and adds the modules' systems to the frame loop; with them the
// testers' tools' own (the demo scene's components, the autoplay bot). Idempotent.
void RegisterAllTypes();

// What a player's program registers: the engine modules' and the game's types and systems, without
// the scenario commands and the testers' tools' types. Idempotent.
void RegisterPlayerTypes();

}  // namespace ph
