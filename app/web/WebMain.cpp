// The pairhop page: the game in a browser tab. The desktop backend draws it on WebGL 2 and plays
// its sound through the page's audio; the content comes in the page's data package, and the
// preferences are kept in the page's storage so progress survives a reload, and vibrations go to
// the page's vibration interface.
#include <vector>

#include "app/AppMain.h"
#include "app/AppOptions.h"
#include "app/desktop/GameKeys.h"
#include "platform/sdl/Desktop.h"
#include "platform/web/LocalStorage.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebStorage.h"

namespace {

constexpr const char* kDataDir = "/data";        // the page's memory; prefs also go to storage
constexpr const char* kContentDir = "/content";  // where the data package puts content/

ph::AppWindow PageWindow() {
    ph::AppWindow w;
    w.open = [](const ph::AppOptions& app, std::string& error) {
        static ph::LocalStorage storage;  // lives as long as the store that saves into it
        ph::WebStorage::KeepPreferences(app.dataDir, storage);
        if (!ph::Desktop::Open(ph::DesktopOptions{}, error)) return false;
        ph::WebHaptics::Open();
        ph::BindGameKeys();
        return true;
    };
    // Hands the loop to the browser; it does not come back while the page is open.
    w.play = [](const ph::AppOptions&) { return ph::Desktop::Run(); };
    w.close = [] { ph::Desktop::Close(); };
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    // The page's folders first, so options the page passes (Module.arguments) still win.
    std::vector<const char*> args = {argc > 0 ? argv[0] : "pairhop", "--data-dir", kDataDir,
                                     "--content", kContentDir};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    // Static: the browser keeps calling into the game after main has left.
    static const ph::AppWindow window = PageWindow();
    return ph::PlayerMain(int(args.size()), args.data(), &window);
}
