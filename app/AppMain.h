#pragma once
#include <functional>
#include <string>

namespace ph {

struct AppOptions;

// The window side of the executable. main.cpp fills it in where the desktop backend is built, so
// ph_app (and every test linking it) stays free of window libraries.
struct AppWindow {
    // Opens the window before content loads; false with the reason in `error`.
    std::function<bool(const AppOptions& options, std::string& error)> open;
    // Plays the loaded game in real time until the player quits; the exit code.
    std::function<int(const AppOptions& options)> play;
    // Closes the window once the world is torn down.
    std::function<void()> close;
};

// The testers' tools of the executable: scenario scripts, the autoplay bot and the content check,
// with the component types and scenario commands they bring. A player's program (the browser
// page) is made without them, so none of their code is in it.
struct AppTools {
    // Registers every type a player's program has, and the tools' types and scenario commands.
    std::function<void()> registerTypes;
    // --script: runs options.script in the opened content; the exit code.
    std::function<int(const AppOptions& options)> runScript;
    // --autoplay: the bot plays from the boot scene, in `window` when there is one; the exit code.
    std::function<int(const AppWindow* window, const AppOptions& options)> autoplay;
    // --check-content: loads everything in the content folder `dir`; true when it is clean.
    std::function<bool(const std::string& dir)> checkContent;
};

// The tools above as the pairhop executable has them (app/TestersTools.cpp).
const AppTools& TestersTools();

// The pairhop executable: parses the command line, opens the content and runs the game or a
// scenario, in `window` unless --headless is given or there is none. Returns the exit code.
int AppMain(int argc, const char* const* argv, const AppWindow* window = nullptr);

// A player's program: AppMain without the testers' tools. --script, --autoplay, --check-content
// and --testers are wrong options there (exit 2).
int PlayerMain(int argc, const char* const* argv, const AppWindow* window);

}  // namespace ph
