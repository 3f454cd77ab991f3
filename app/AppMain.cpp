#include "app/AppMain.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/AppOptions.h"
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

// A folder made for one run and removed with everything in it when the run ends.
class TemporaryFolder {
  public:
    std::string Make() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pairhop-autoplay-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        return path_;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

  private:
    std::string path_;
};

// Everything after the options, so the world can be torn down on every way out.
int Play(const AppOptions& options, const AppWindow* window, const AppTools* tools) {
    Log::SetEcho(true);
    if (options.autoplay && (!options.script.empty() || !options.scene.empty())) {
        std::cerr << "pairhop: --autoplay plays from the boot scene, without --script or --scene\n";
        return 2;
    }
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

    // A bot never plays on the player's own progress: without a folder of its own it gets a
    // fresh one, removed when it ends.
    TemporaryFolder autoplayData;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) dataDir = options.autoplay ? autoplayData.Make() : DefaultDataDirectory();
    Application::SetPersistentDataPath(dataDir);
    if (dataDir.empty()) {
        Log::Warning("No data directory: preferences are kept in memory only");
    } else if (PrefsResult r = Prefs::Open(dataDir); !r.ok) {
        Log::Warning("Preferences are kept in memory only: " + r.error);
    }
    // Scenarios start at the same local moment every run, so real-time rules replay alike.
    if (!options.script.empty()) LocalClock::SetNow(*DateTicks(2024, 1, 1, 12, 0, 0));

    std::string contentDir = options.contentDir.empty() ? PAIRHOP_CONTENT_DIR : options.contentDir;
    if (!Content::Open(contentDir, options.testers ? BuildKind::Testers : BuildKind::Player)) {
        std::cerr << "pairhop: the content in " << contentDir << " has errors\n";
        return 1;
    }
    if (!options.scene.empty()) {
        if (SceneIndexOf(options.scene) < 0) {
            std::cerr << "pairhop: " << SceneNotFound(options.scene, SceneReach::Build)
                      << " (see --help)\n";
            return 2;
        }
        std::string why;
        if (!LoadSceneAfterBoot(options.scene, why)) {
            std::cerr << "pairhop: " << why << "\n";
            return 1;
        }
    }
    int code = 0;
    if (options.autoplay) {
        code = tools->autoplay(window, options);
    } else if (!options.script.empty()) {
        code = tools->runScript(options);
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

// The option of `options` that asks for a testers' tool, or null when there is none.
const char* TestersOption(const AppOptions& options) {
    if (!options.script.empty()) return "--script";
    if (options.autoplay) return "--autoplay";
    if (options.checkContent) return "--check-content";
    if (options.testers) return "--testers";
    return nullptr;
}

// The executable with `tools`, or a player's program without them (null).
int RunApp(int argc, const char* const* argv, const AppWindow* window, const AppTools* tools) {
    AppOptions options;
    std::string error;
    if (tools)
        tools->registerTypes();
    else
        RegisterPlayerTypes();
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::cerr << "pairhop: " << error << " (see --help)\n";
        return 2;
    }
    if (options.help) {
        PrintAppHelp(std::cout);
        return 0;
    }
    if (const char* option = TestersOption(options); option && !tools) {
        std::cerr << "pairhop: " << option
                  << " is a testers' tool, and this is a player's program\n";
        return 2;
    }
    if (options.checkContent) {
        // Nothing is saved: the store stays in memory, whatever the scenes write.
        const std::string dir =
            options.contentDir.empty() ? PAIRHOP_CONTENT_DIR : options.contentDir;
        return tools->checkContent(dir) ? 0 : 1;
    }
    if (options.headless) window = nullptr;
    int code = Play(options, window, tools);
    // Objects go before the process's static tables do, with their OnDestroy callbacks run.
    Engine::Get().Reset();
    Content::Close();
    if (window) window->close();
    return code;
}

}  // namespace

int AppMain(int argc, const char* const* argv, const AppWindow* window) {
    return RunApp(argc, argv, window, &TestersTools());
}

int PlayerMain(int argc, const char* const* argv, const AppWindow* window) {
    return RunApp(argc, argv, window, nullptr);
}

}  // namespace ph
