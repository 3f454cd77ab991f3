// appicon: draws the browser app's icon with the game itself. It plays icon.scn (a small board on
// the first level, the HUD hidden) in a square window of the icon's size and saves the picture.
//
//   appicon <icon.scn> <size> <out.png>
//
// scripts/icons runs it for each size the page's manifest names, under SDL's offscreen driver.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppMain.h"
#include "app/AppOptions.h"
#include "app/desktop/DesktopWindow.h"
#include "platform/sdl/Desktop.h"

int main(int argc, char** argv) {
    int size = argc == 4 ? std::atoi(argv[2]) : 0;
    if (size < 16 || size > 2048) {
        std::fprintf(stderr, "usage: appicon <icon.scn> <size 16..2048> <out.png>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::string mark = "@OUT@";
    const size_t at = script.find(mark);
    if (!in || at == std::string::npos) {
        std::fprintf(stderr, "appicon: %s has no screenshot @OUT@ line\n", argv[1]);
        return 2;
    }
    script.replace(at, mark.size(), std::filesystem::absolute(argv[3]).string());

    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("pairhop-appicon-" + std::to_string(size));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path scriptPath = work / "icon.scn";
    std::ofstream(scriptPath) << script;

    // A square picture: the game's portrait limit does not apply to an icon.
    ph::AppWindow window;
    window.open = [size](const ph::AppOptions&, std::string& error) {
        ph::DesktopOptions o;
        o.window.width = o.window.height = size;
        o.window.hidden = true;
        o.window.vsync = false;
        o.sound = false;
        o.maxAspect = 1.0f;
        return ph::Desktop::Open(o, error);
    };
    window.play = [](const ph::AppOptions&) { return ph::Desktop::Run(); };
    window.close = [] { ph::Desktop::Close(); };
    ph::RegisterDesktopCommands();
    const std::string scriptArg = scriptPath.string(), dataArg = (work / "data").string();
    const char* args[] = {"appicon", "--script", scriptArg.c_str(), "--data-dir", dataArg.c_str(),
                          "--seed",  "1"};
    const int code = ph::AppMain(int(std::size(args)), args, &window);
    fs::remove_all(work);
    return code;
}
