/*
 * Connects the app's window hooks and the scenario commands to the SDL desktop backend.
 * DesktopWindow returns the open, play and close hooks, with OptionsFor translating the app's
 * options when the window opens. RegisterDesktopCommands is separate and needs no window yet: its
 * callbacks ask Desktop::isOpen() each time they run, so the same script works in a window and
 * headless.
 */
#include "app/desktop/DesktopWindow.h"

#include <optional>

#include "app/AppOptions.h"
#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/ScriptPaths.h"
#include "app/ViewCommands.h"
#include "app/desktop/GameKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdl/Desktop.h"

namespace ph {
namespace {

DesktopOptions OptionsFor(const AppOptions& app) {
    DesktopOptions o;
    // The frame count from the options applies only without a script; with one, -1 is passed
    // instead.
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
        // Keys are bound only once the window is open; a failed open returns early with `error` as
        // Desktop::Open left it.
        if (!Desktop::Open(OptionsFor(app), error)) return false;
        BindGameKeys();
        return true;
    };
    w.play = [](const AppOptions&) { return Desktop::Run(); };
    w.close = [] { Desktop::Close(); };
    return w;
}

void RegisterDesktopCommands() {
    // In the window a script's screen size is the window's.
    SetScenarioScreenHook([](int width, int height) {
        if (Desktop::isOpen())
            Desktop::ResizeWindow(width, height);
        else
            SetHeadlessScreen(width, height);
    });
    ScenarioExtensions::AddCommand(
        {"screenshot", "screenshot <file.png> [protanopia|deuteranopia|tritanopia] [window]",
         "save the last drawn frame as a PNG, optionally as eyes with that colour-vision "
         "deficiency see it; with `window`, the whole window, bars beside the game included "
         "(in the window; headless runs skip it); the file is inside the data folder (a "
         "relative path counts from there) unless --allow-paths",
         false, [](Scenario& s, const ScenarioLine& line) {
             if (line.args.empty() || line.args.size() > 3)
                 throw WrongCommand(
                     "usage: screenshot <file.png> "
                     "[protanopia|deuteranopia|tritanopia] [window]");
             ColorVision vision = ColorVision::Normal;
             bool wholeWindow = false;
             // The optional words may come in either order, each once. A second colour vision is
             // refused before the name is looked up, because `vision` is no longer Normal; a
             // repeated `window` falls through to the same test as a name.
             for (size_t i = 1; i < line.args.size(); ++i) {
                 if (line.args[i] == "window" && !wholeWindow)
                     wholeWindow = true;
                 else if (vision != ColorVision::Normal ||
                          !ColorVisionFromName(line.args[i], vision))
                     throw WrongCommand("unknown colour vision \"" + line.args[i] +
                                        "\" (protanopia, deuteranopia, tritanopia) or window");
             }
             // Checked in every run, with a window or without, so a script fails the same way.
             std::string why;
             std::optional<std::string> target = ScriptOutputPath(
                 Unquote(line.args[0]), Application::persistentDataPath(), s.allowPaths, why);
             if (!target) throw WrongCommand(why);
             const std::string& path = *target;
             // Skipping comes after the argument and path checks, so a headless run still throws
             // on a wrong command and otherwise only logs.
             if (!Desktop::isOpen()) {
                 Log::Info("screenshot " + path + ": skipped, there is no window");
                 return;
             }
             std::string error;
             // A failed save goes to the scenario as a problem with the reason from
             // SaveScreenshot, whereas wrong arguments throw WrongCommand before any saving is
             // tried.
             if (Desktop::SaveScreenshot(path, error, vision, wholeWindow))
                 Log::Info("Screenshot saved to " + path);
             else
                 s.Problem("screenshot " + path + ": " + error);
         }});
}

}  // namespace ph
