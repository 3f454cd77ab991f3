// The engine itself: the one instance, its systems, error reports, Reset and the free functions
// game code calls.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/TypeInfo.h"

namespace ph {

Engine::Engine() {
    // The object table, the log and the type registry must outlive the engine, whose destructor
    // still destroys objects: touching them first makes them constructed first, so they are
    // destroyed last.
    (void)ObjectTable::LiveCount();
    (void)Log::Lines();
    (void)TypeRegistry::All();
}

Engine::~Engine() {
    systems_.clear();  // systems are statics of their modules and may already be gone
    Reset();
}

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

void Engine::ReportException(const Component& c, const char* what, const char* message) {
    Log::Error("Exception in " + c.type().name + "." + what + " on '" + c.gameObject().name +
               "': " + message);
}

// ---- Reset --------------------------------------------------------------------------------

void Engine::Reset() {
    if (inCallback()) {
        Log::Error(
            "Engine::Reset from inside game code is refused: it would destroy the code "
            "that asked for it; reset between frames");
        return;
    }
    ++batchDepth_;  // nothing made by OnDestroy callbacks during the sweep wakes up
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->transform_->parent_) DestroyObjectNow(*go);
    }
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) DestroyObjectNow(*objects_[i]);
    batchDepth_ = 0;
    objects_.clear();
    objectsDirty_ = false;
    updateList_.clear();
    fixedUpdateList_.clear();
    listsDirty_ = false;
    startQueue_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    batchRoots_.clear();
    posted_.clear();
    scheduler_.Clear();
    phase_ = Phase::Idle;
    inPhysicsStep_ = false;
    paused_ = false;
    time_ = unscaledTime_ = fixedTime_ = realtime_ = accumulator_ = 0;
    deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    frameCount_ = 0;
    physicsStepsLastFrame_ = 0;
    activeScene_ = -1;
    pendingLoads_.clear();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnReset();
}

// ---- Free functions -----------------------------------------------------------------------

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Get().Instantiate(original, parent);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    // Placed before its callbacks run, so Awake sees the final placement.
    Engine& e = Engine::Get();
    e.BeginBatch();
    GameObject* copy = e.Instantiate(original, parent);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    e.EndBatch();
    return copy;
}

void Destroy(Object* target, float delay) {
    Engine::Get().Destroy(target, delay);
}
void DontDestroyOnLoad(GameObject& object) {
    Engine::Get().DontDestroyOnLoad(object);
}

}  // namespace ph
