// The pairhop executable: the game in a window, or headless with --headless.
#include "app/AppMain.h"

#ifdef PAIRHOP_DESKTOP
#include "app/desktop/DesktopWindow.h"
#endif

int main(int argc, char** argv) {
#ifdef PAIRHOP_DESKTOP
    ph::RegisterDesktopCommands();
    ph::AppWindow window = ph::DesktopWindow();
    return ph::AppMain(argc, argv, &window);
#else
    return ph::AppMain(argc, argv);
#endif
}
