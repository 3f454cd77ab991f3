#pragma once
#include <string_view>

namespace ph {

// Calls an operation of a game component by the names the engine's method tables know it by
// (for example "GameManager" and "ButtonBackPressed"): how the window's keys reach the game. The
// call runs in the next frame's routine phase, on the first active component of that type. False,
// with a logged line, when there is no such type, component or operation.
bool PostGameOperation(std::string_view typeName, std::string_view method);

}  // namespace ph
