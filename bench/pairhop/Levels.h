#pragma once
// Levels the report's benchmarks play: the game's first level with a square board of one figure
// family in place of its sessions, loaded through the scenario runner as a player's level is.
#include <string>

namespace ph::bench {

// The board rows of a side x side session: every colour in turn, no two neighbours alike, and
// with `groupRow` >= 0 that row all red (a group of `side` figures in a line).
std::string BoardRows(int side, int groupRow = -1);

// A scenario that loads Level01, tips off, with one session of `rows` for `family` (Cubeman,
// VariousObjects or Button) and plays `settleFrames` frames; `extra` is appended. A `camSize`
// above 0 is the session's camera size (else the level's own).
std::string LevelScript(const std::string& family, const std::string& rows, int settleFrames,
                        const std::string& extra = "", float camSize = 0);

// Runs a scenario against the world as it is; false with the runner's errors in `error`.
bool Play(const std::string& script, std::string& error);

// The benchmarks' world: every type registered, the content open, the log quiet, nothing
// saved. False when the content does not open.
bool OpenGame();
// Drops every object and closes the content.
void CloseGame();

}  // namespace ph::bench
