// The pairhop executable's testers' tools: scenario scripts, the autoplay bot and the content
// check (AppTools).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/AppMain.h"
#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/ContentCheck.h"
#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "platform/content/JsonFile.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

namespace ph {
namespace {

// A script is at most as large as a content file: more is not a script a person wrote.
constexpr size_t kMaxScriptBytes = kMaxContentFileBytes;

// The text of the script at `path`, or nothing after saying why it cannot be one: a folder, a
// file that cannot be read, or more than kMaxScriptBytes (a device that never ends).
std::optional<std::string> ReadScript(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "pairhop: the script " << path << " is a folder, not a file\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "pairhop: cannot read the script " << path << "\n";
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes) {
            std::cerr << "pairhop: the script " << path << " is larger than "
                      << (kMaxScriptBytes >> 20) << " MiB\n";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        std::cerr << "pairhop: cannot read the script " << path << "\n";
        return std::nullopt;
    }
    return text;
}

int RunScript(const AppOptions& options) {
    std::optional<std::string> text = ReadScript(options.script);
    if (!text) return Scenario::kWrong;
    Scenario scenario(std::cout, std::cerr);
    scenario.digestAtEnd = options.digest;
    scenario.allowPaths = options.allowPaths;
    scenario.pinDigests = options.pinDigests;
    return scenario.Run(*text, options.script);
}

// The bot plays from the boot scene: headless as fast as frames go, or in the window at the
// speed of play, until it has won every level or failed.
int Autoplay(const AppWindow* window, const AppOptions& options) {
    if (!Engine::Get().LoadSceneNow(0)) return 1;
    GameObject* go = GameObject::Create("Autoplay");
    auto* bot = go->AddComponent<AutoplayBot>();
    DontDestroyOnLoad(*go);
    for (const std::string& name : Engine::Get().sceneNames())
        if (name.rfind("Level", 0) == 0 || name.rfind("Passenger", 0) == 0) ++bot->levelsToWin;
    if (window) {
        bot->movePause = 0.6f;
        window->play(options);
    } else {
        // An hour of game time is far more than every level needs; the bot itself gives up
        // sooner when nothing moves.
        const long maxFrames = 60L * 60 * 60;
        for (long i = 0; i < maxFrames && !Application::quitRequested(); ++i)
            Engine::Get().Frame(Scenario::kFrameTime);
    }
    if (!AutoplayBot::finished()) {
        std::cout << "autoplay: the run ended before every level was won\n";
        return 1;
    }
    return AutoplayBot::exitCode();
}

}  // namespace

const AppTools& TestersTools() {
    static const AppTools tools{
        RegisterAllTypes,
        RunScript,
        Autoplay,
        [](const std::string& dir) { return CheckContent(dir, std::cout, std::cerr); },
    };
    return tools;
}

}  // namespace ph
