#pragma once

namespace ph {

// The pairhop executable: parses the command line, opens the content and runs the game or a
// scenario. Returns the process exit code.
int AppMain(int argc, const char* const* argv);

}  // namespace ph
