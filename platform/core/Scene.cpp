/*
 * Turns scene numbers and names into load requests for the engine, which holds the scene list. A
 * load by name looks up the number and then takes the path of a load by number. A scene outside
 * the build is logged and no request is made.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace ph {

int SceneManager::sceneCountInBuildSettings() {
    return Engine::Get().ringSceneCount();
}

Scene SceneManager::GetActiveScene() {
    Engine& e = Engine::Get();
    const std::string* name = e.SceneNameOf(e.activeScene());
    if (!name) return {};
    return {e.activeScene(), *name};
}

int SceneManager::BuildIndexOf(std::string_view name) {
    return Engine::Get().SceneIndexOf(name);
}

// Tests against the full scene list, not the ring count, so scenes numbered after the ring pass.
static bool CheckIndex(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < static_cast<int>(Engine::Get().sceneNames().size()))
        return true;
    Log::Error("Scene " + std::to_string(buildIndex) +
               " could not be loaded: it is not in the build");
    return false;
}

void SceneManager::LoadScene(int buildIndex) {
    if (CheckIndex(buildIndex)) Engine::Get().RequestSceneLoad(buildIndex, nullptr);
}

void SceneManager::LoadScene(std::string_view name) {
    int i = BuildIndexOf(name);
    if (i < 0)
        Log::Error("Scene '" + std::string(name) + "' could not be loaded: it is not in the build");
    else
        LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // A refused load still returns an operation, but no request holds it: progress stays 0 and
    // isDone stays false.
    if (CheckIndex(buildIndex)) Engine::Get().RequestSceneLoad(buildIndex, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Error("Scene '" + std::string(name) + "' could not be loaded: it is not in the build");
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(i);
}

}  // namespace ph
