#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace ph {

// A scene of the build: its build number and name.
struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// A background scene load: progress runs from 0 to 0.9 while loading and is 1 once the new scene
// has replaced the old one.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

    void SetProgress(float p) { progress_ = p; }
    void Finish() {
        progress_ = 1;
        done_ = true;
    }

  private:
    float progress_ = 0;
    bool done_ = false;
};

// Loads scenes of the build by number or name. A load replaces every object that is not kept
// with DontDestroyOnLoad; it happens at the end of the frame in which it was asked for.
// Scenes numbered after the ring (sceneCountInBuildSettings) load by their number or name too.
class SceneManager {
  public:
    // The scenes of the ring: 0 to this count - 1, what next and previous walk.
    static int sceneCountInBuildSettings();
    static Scene GetActiveScene();
    static int BuildIndexOf(std::string_view name);  // -1 when not in the build
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
};

}  // namespace ph
