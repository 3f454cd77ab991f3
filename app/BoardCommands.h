#pragma once
#include <string>
#include <vector>

namespace ph {

// The scenario commands that author boards inside a script (`family`, `spacing`, `session ...
// end`).
void RegisterBoardCommands();

// What `family` and a `session` block ask for, from code (the soak): the figure family and the
// session boards (rows in the board notation) of the next load of a level scene.
void QueueFamily(const std::string& family);
void QueueSessionBoard(std::vector<std::string> rows, float camSize = 0, bool hard = false);

}  // namespace ph
