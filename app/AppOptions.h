#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ph {

// The command line of the pairhop executable.
struct AppOptions {
    bool help = false;
    bool checkContent = false;  // load every scene and template, report faults, and quit
    bool headless = false;
    std::string scene;    // build number or name; empty: the boot scene
    std::string dataDir;  // empty: the user's data directory
    std::optional<unsigned> seed;
    std::string script;
    std::string contentDir;   // empty: the content folder the build was made from
    int frames = -1;          // without a script: frames to run (-1: headless 60, windowed all)
    std::string screenshot;   // windowed: a PNG of the last frame, written at the end of the run
    bool digest = false;      // with a script: print the world digest when it ends
    bool autoplay = false;    // a bot plays every level with the solver's moves
    bool testers = false;     // a testers' build: the testers' scenes and panel (else a player's)
    bool allowPaths = false;  // a script may write files anywhere, not only in the data folder
    bool pinDigests = false;  // with a script: expect-digest writes its file instead of comparing
};

// Parses argv; false with the reason in `error` for an unknown or incomplete option.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);

// The --help text: options, then the scenario commands and the lines game code added.
void PrintAppHelp(std::ostream& out);

}  // namespace ph
