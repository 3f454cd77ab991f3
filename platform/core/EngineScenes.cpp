// Scene loading: at once, at the frame's cleanup, or in the background over a few frames.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace ph {

void Engine::SetBuild(BuildScenes scenes, SceneBuilder builder) {
    build_ = std::move(scenes);
    sceneBuilder_ = std::move(builder);
}

void Engine::SetBuild(std::vector<std::string> sceneNames, SceneBuilder builder) {
    SetBuild(BuildScenes{std::move(sceneNames), -1, {}}, std::move(builder));
}

// A negative ringCount means the whole build, and a larger one is cut to the number of names: 5
// with three names gives 3.
int Engine::ringSceneCount() const {
    const int count = static_cast<int>(build_.names.size());
    return build_.ringCount < 0 ? count : std::min(build_.ringCount, count);
}

// Numbers run on from names into outside. With three names and two outside, 4 gives outside[1] and
// 5 gives null. The pointer refers into build_, so SetBuild invalidates it.
const std::string* Engine::SceneNameOf(int buildIndex) const {
    if (buildIndex < 0) return nullptr;
    size_t i = static_cast<size_t>(buildIndex);
    if (i < build_.names.size()) return &build_.names[i];
    i -= build_.names.size();
    return i < build_.outside.size() ? &build_.outside[i] : nullptr;
}

int Engine::SceneIndexOf(std::string_view name, bool outsideBuildToo) const {
    const size_t count = build_.names.size() + (outsideBuildToo ? build_.outside.size() : 0);
    // The lowest number wins when a name occurs twice, so a build scene hides one of the same name
    // outside it.
    for (size_t i = 0; i < count; ++i)
        if (*SceneNameOf(static_cast<int>(i)) == name) return static_cast<int>(i);
    return -1;
}

void Engine::RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    PendingLoad p;
    p.buildIndex = buildIndex;
    p.op = std::move(op);
    // Zero frames makes a load without an operation ready at the next ProcessSceneLoad.
    p.framesLeft = p.op ? std::max(1, backgroundLoadFrames) : 0;
    pendingLoads_.push_back(std::move(p));
}

void Engine::ProcessSceneLoad() {
    if (pendingLoads_.empty()) return;
    // Background loads advance one frame each; the first load that is ready replaces the scene.
    for (size_t i = 0; i < pendingLoads_.size(); ++i) {
        PendingLoad& p = pendingLoads_[i];
        if (p.op) {
            if (p.framesLeft > 0) --p.framesLeft;
            int total = std::max(1, backgroundLoadFrames);
            // With three frames this reports 0.3, 0.6, 0.9, then stays at 0.9 until
            // allowSceneActivation is set.
            p.op->SetProgress(0.9f * float(total - p.framesLeft) / float(total));
            if (p.framesLeft > 0 || !p.op->allowSceneActivation) continue;
        }
        // Taken out of the queue first, because LoadSceneNow clears pendingLoads_ and p would
        // dangle.
        PendingLoad ready = std::move(p);
        pendingLoads_.erase(pendingLoads_.begin() + static_cast<std::ptrdiff_t>(i));
        // Read before LoadSceneNow overwrites activeScene_, so the failure handler gets the scene
        // being left.
        const int previous = activeScene_;
        const bool loaded = LoadSceneNow(ready.buildIndex, ready.outsideBuildToo);
        if (ready.op) ready.op->Finish();
        if (!loaded && onLoadFailed_) onLoadFailed_(ready.buildIndex, previous);
        return;
    }
}

bool Engine::LoadSceneNow(int buildIndex, bool outsideBuildToo) {
    const int reach = static_cast<int>(build_.names.size()) +
                      (outsideBuildToo ? static_cast<int>(build_.outside.size()) : 0);
    // Refusal comes before any destruction, so the current objects and activeScene_ stay as they
    // are.
    if (buildIndex < 0 || buildIndex >= reach || !sceneBuilder_) {
        Log::Error("Scene " + std::to_string(buildIndex) +
                   " could not be loaded: it is not in the build");
        return false;
    }
    if (inCallback()) {
        Log::Warning("Scene " + std::to_string(buildIndex) +
                     " was asked for at once from inside game code; it loads at the end of the "
                     "frame");
        pendingLoads_.clear();  // as a load carried out now supersedes the ones still waiting
        RequestSceneLoad(buildIndex, nullptr);
        // RequestSceneLoad takes no such flag, so it is set on the entry just queued; otherwise
        // the cleanup would refuse a scene outside the build.
        pendingLoads_.back().outsideBuildToo = outsideBuildToo;
        return false;
    }
    // Only roots with a scene number of 0 or more are destroyed here; a negative number keeps an
    // object across loads.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->transform_->parent_ && go->scene_ >= 0) DestroyObjectNow(*go);
    }
    SweepLists();
    pendingLoads_.clear();  // a load carried out now supersedes the ones still waiting
    // Set before the builder runs, since objects instantiated without a parent go to the active
    // scene.
    activeScene_ = buildIndex;
    // The batch holds back Awake and OnEnable until the builder has returned, so callbacks find
    // the other objects already made.
    BeginBatch();
    bool ok = sceneBuilder_(buildIndex);
    EndBatch();
    return ok;
}

}  // namespace ph
