/*
 * Turns scene names and build numbers into load requests for the engine, which holds the scene
 * list. Names are resolved to numbers first, so both forms pass the same bounds check. A name or
 * number outside the build is logged and no request is made.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace ph {

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Engine::Get().sceneNames().size());
}

Scene SceneManager::GetActiveScene() {
    Engine& e = Engine::Get();
    int i = e.activeScene();
    // An index outside the list yields a default Scene, whose IsValid() is false.
    if (i < 0 || i >= static_cast<int>(e.sceneNames().size())) return {};
    return {i, e.sceneNames()[static_cast<size_t>(i)]};
}

// The match is exact and case-sensitive; with duplicate names the lowest number wins.
int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& names = Engine::Get().sceneNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

static bool CheckIndex(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings()) return true;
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
    // If the index is refused, `op` is not handed on: it stays at progress 0 with isDone() false,
    // so a loop on isDone() alone would not end.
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
