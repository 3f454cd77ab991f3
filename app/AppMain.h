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

// The pairhop executable: parses the command line, opens the content and runs the game or a
// scenario, in `window` unless --headless is given or there is none. Returns the exit code.
int AppMain(int argc, const char* const* argv, const AppWindow* window = nullptr);

}  // namespace ph
