#include "app/AppMain.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AppOptions.h"
#include "app/ContentCheck.h"
#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "platform/content/Content.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/DateTime.h"
#include "platform/services/LocalClock.h"

#ifndef PAIRHOP_CONTENT_DIR
#define PAIRHOP_CONTENT_DIR "content"
#endif

namespace ph {
namespace {

int RunScript(const std::string& path, bool digestAtEnd) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "pairhop: cannot read the script " << path << "\n";
        return Scenario::kWrong;
    }
    std::stringstream text;
    text << in.rdbuf();
    Scenario scenario(std::cout, std::cerr);
    scenario.digestAtEnd = digestAtEnd;
    return scenario.Run(text.str(), path);
}

// Everything after the options, so the world can be torn down on every way out.
int Play(const AppOptions& options, const AppWindow* window) {
    Log::SetEcho(true);
    if (!options.screenshot.empty() && (!window || !options.script.empty())) {
        std::cerr << "pairhop: --screenshot needs the window and no --script (scripts use the "
                     "screenshot command)\n";
        return 2;
    }
    if (window) {
        std::string error;
        if (!window->open(options, error)) {
            std::cerr << "pairhop: no window: " << error << " (--headless runs without one)\n";
            return 1;
        }
    }
    if (options.seed) Random::InitState(*options.seed);

    std::string dataDir = options.dataDir.empty() ? DefaultDataDirectory() : options.dataDir;
    Application::SetPersistentDataPath(dataDir);
    if (dataDir.empty()) {
        Log::Warning("No data directory: preferences are kept in memory only");
    } else if (PrefsResult r = Prefs::Open(dataDir); !r.ok) {
        Log::Warning("Preferences are kept in memory only: " + r.error);
    }
    // Scenarios start at the same local moment every run, so real-time rules replay alike.
    if (!options.script.empty()) LocalClock::SetNow(*DateTicks(2024, 1, 1, 12, 0, 0));

    std::string contentDir = options.contentDir.empty() ? PAIRHOP_CONTENT_DIR : options.contentDir;
    if (!Content::Open(contentDir)) {
        std::cerr << "pairhop: the content in " << contentDir << " has errors\n";
        return 1;
    }
    if (!options.scene.empty()) {
        if (SceneIndexOf(options.scene) < 0) {
            std::cerr << "pairhop: scene \"" << options.scene
                      << "\" is not in the build (see --help)\n";
            return 2;
        }
        std::string why;
        if (!LoadSceneAfterBoot(options.scene, why)) {
            std::cerr << "pairhop: " << why << "\n";
            return 1;
        }
    }
    int code = 0;
    if (!options.script.empty()) {
        code = RunScript(options.script, options.digest);
    } else if (window) {
        if (options.scene.empty() && !Engine::Get().LoadSceneNow(0)) return 1;
        code = window->play(options);
    } else {
        // Headless, a plain run plays a few frames and quits.
        if (options.scene.empty() && !Engine::Get().LoadSceneNow(0)) return 1;
        int frames = options.frames >= 0 ? options.frames : 60;
        for (int i = 0; i < frames && !Application::quitRequested(); ++i)
            Engine::Get().Frame(Scenario::kFrameTime);
    }
    // Quitting saves what the store holds, as an app does when it closes.
    if (Prefs::dirty() && !Prefs::filePath().empty()) {
        if (PrefsResult r = Prefs::Flush(); !r.ok)
            Log::Warning("Preferences were not saved: " + r.error);
    }
    return code;
}

}  // namespace

int AppMain(int argc, const char* const* argv, const AppWindow* window) {
    AppOptions options;
    std::string error;
    RegisterAllTypes();
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::cerr << "pairhop: " << error << " (see --help)\n";
        return 2;
    }
    if (options.help) {
        PrintAppHelp(std::cout);
        return 0;
    }
    if (options.checkContent) {
        // Nothing is saved: the store stays in memory, whatever the scenes write.
        const std::string dir =
            options.contentDir.empty() ? PAIRHOP_CONTENT_DIR : options.contentDir;
        return CheckContent(dir, std::cout, std::cerr) ? 0 : 1;
    }
    if (options.headless) window = nullptr;
    int code = Play(options, window);
    // Objects go before the process's static tables do, with their OnDestroy callbacks run.
    Engine::Get().Reset();
    Content::Close();
    if (window) window->close();
    return code;
}

}  // namespace ph
