#pragma once
#include <string>

namespace ph {

// The running app: frame-rate target, background/foreground, quitting, where saves live.
class Application {
  public:
    // -1 means the platform default (60 on the desktop).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool isPaused();
    // Sends OnApplicationPause(paused) to every active component that listens.
    static void SetPaused(bool paused);

    static void Quit();
    static bool quitRequested();

    // The user's data directory for this game (saves, analytics, screenshots).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static void ResetForTests();
};

}  // namespace ph
