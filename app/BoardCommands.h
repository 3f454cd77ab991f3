#pragma once

namespace ph {

// The scenario commands that author boards inside a script (`family`, `spacing`, `session ...
// end`) and the object finder that searches the current session first.
void RegisterBoardCommands();

}  // namespace ph
