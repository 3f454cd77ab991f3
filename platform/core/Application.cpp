/*
 * Holds the frame rate target, the quit request and the data path for the whole process, while the
 * paused state is read from and set on the Engine.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"

namespace ph {
namespace {
int g_targetFrameRate = -1;
bool g_quit = false;
std::string& DataPath() {
    static std::string path;
    return path;
}
}  // namespace

int Application::targetFrameRate() {
    return g_targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}
bool Application::isPaused() {
    return Engine::Get().applicationPaused();
}
void Application::SetPaused(bool paused) {
    // Passes on changes only, so repeating the current state does not notify components again.
    if (paused != Engine::Get().applicationPaused()) Engine::Get().SetApplicationPaused(paused);
}
void Application::Quit() {
    // Only records the request; whoever runs the loop has to poll quitRequested().
    g_quit = true;
}
bool Application::quitRequested() {
    return g_quit;
}
const std::string& Application::persistentDataPath() {
    return DataPath();
}
void Application::SetPersistentDataPath(std::string path) {
    DataPath() = std::move(path);
}
void Application::ResetForTests() {
    g_targetFrameRate = -1;
    g_quit = false;
}

}  // namespace ph
