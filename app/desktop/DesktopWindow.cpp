#include "app/desktop/DesktopWindow.h"

#include "app/AppOptions.h"
#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "platform/core/Log.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/GlWindow.h"

#include <SDL.h>

namespace ph {
namespace {

DesktopOptions OptionsFor(const AppOptions& app) {
    DesktopOptions o;
    o.frames = app.script.empty() ? app.frames : -1;
    o.screenshot = app.screenshot;
    // A script steps frames as fast as it can; the picture still shows, without waiting on vsync.
    o.window.vsync = app.script.empty();
    return o;
}

}  // namespace

AppWindow DesktopWindow() {
    AppWindow w;
    w.open = [](const AppOptions& app, std::string& error) {
        return Desktop::Open(OptionsFor(app), error);
    };
    w.play = [](const AppOptions&) { return Desktop::Run(); };
    w.close = [] { Desktop::Close(); };
    return w;
}

void RegisterDesktopCommands() {
    // Another window shape (a phone's, say) for the screenshots that follow; the game's picture
    // follows at the next frame.
    ScenarioExtensions::AddCommand(
        {"window", "window <width> <height>",
         "resize the window to width x height points (in the window; headless runs skip it)", false,
         [](Scenario&, const ScenarioLine& line) {
             int size[2] = {0, 0};
             for (size_t i = 0; i < 2 && line.args.size() == 2; ++i) {
                 try {
                     size_t used = 0;
                     size[i] = std::stoi(line.args[i], &used);
                     if (used != line.args[i].size()) size[i] = 0;
                 } catch (const std::exception&) {
                 }
             }
             if (size[0] < 64 || size[1] < 64 || size[0] > 8192 || size[1] > 8192)
                 throw WrongCommand("usage: window <width> <height> (64 to 8192 points each)");
             GlWindow* window = Desktop::window();
             if (!window) {
                 Log::Info("window: skipped, there is no window");
                 return;
             }
             SDL_SetWindowSize(window->sdl(), size[0], size[1]);
             SDL_PumpEvents();
         }});
    ScenarioExtensions::AddCommand(
        {"screenshot", "screenshot <file.png>",
         "save the last drawn frame as a PNG (in the window; headless runs skip it)", false,
         [](Scenario& s, const ScenarioLine& line) {
             if (line.args.size() != 1) throw WrongCommand("screenshot needs one file name");
             std::string path = Unquote(line.args[0]);
             if (!Desktop::isOpen()) {
                 Log::Info("screenshot " + path + ": skipped, there is no window");
                 return;
             }
             std::string error;
             if (Desktop::SaveScreenshot(path, error))
                 Log::Info("Screenshot saved to " + path);
             else
                 s.Problem("screenshot " + path + ": " + error);
         }});
}

}  // namespace ph
