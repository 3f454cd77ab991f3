#include "app/AppMain.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AppOptions.h"
#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "platform/content/Content.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#ifndef PAIRHOP_CONTENT_DIR
#define PAIRHOP_CONTENT_DIR "content"
#endif

namespace ph {
namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/pairhop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pairhop";
    return {};
}

int RunScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "pairhop: cannot read the script " << path << "\n";
        return Scenario::kWrong;
    }
    std::stringstream text;
    text << in.rdbuf();
    Scenario scenario(std::cout, std::cerr);
    return scenario.Run(text.str(), path);
}

}  // namespace

int AppMain(int argc, const char* const* argv) {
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
    Log::SetEcho(true);
    if (options.seed) Random::InitState(*options.seed);

    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec) Log::Warning("Cannot make the data directory " + dataDir + ": " + ec.message());
    }
    Application::SetPersistentDataPath(dataDir);

    std::string contentDir = options.contentDir.empty() ? PAIRHOP_CONTENT_DIR : options.contentDir;
    if (!Content::Open(contentDir)) {
        std::cerr << "pairhop: the content in " << contentDir << " has errors\n";
        return 1;
    }
    if (!options.scene.empty()) {
        std::string why;
        if (!LoadSceneAfterBoot(options.scene, why)) {
            std::cerr << "pairhop: " << why << "\n";
            return 1;
        }
    }
    if (!options.script.empty()) return RunScript(options.script);

    // Until the window exists, a plain run plays a few headless frames.
    if (options.scene.empty() && !Engine::Get().LoadSceneNow(0)) return 1;
    int frames = options.frames >= 0 ? options.frames : 60;
    for (int i = 0; i < frames && !Application::quitRequested(); ++i)
        Engine::Get().Frame(Scenario::kFrameTime);
    return 0;
}

}  // namespace ph
