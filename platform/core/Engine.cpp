#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {
constexpr double kStepEpsilon = 1e-9;
}

Engine::Engine() {
    // The object table and the log must outlive the engine, whose destructor still destroys
    // objects: touching them first makes them constructed first, so they are destroyed last.
    (void)ObjectTable::LiveCount();
    (void)Log::Lines();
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

// ---- Frame --------------------------------------------------------------------------------

void Engine::Frame(double dt) {
    ++frameCount_;
    phase_ = Phase::Time;
    double unscaled = std::clamp(dt, 0.0, kMaxFrameTime);
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    double scaled = unscaled * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    smoothDeltaTime_ =
        frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
    time_ += scaled;
    unscaledTime_ += unscaled;
    realtime_ += std::max(dt, 0.0);

    phase_ = Phase::Start;
    RunPendingStarts();

    phase_ = Phase::Physics;
    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ + kStepEpsilon >= fixedDeltaTime_ && steps < kMaxPhysicsStepsPerFrame) {
        accumulator_ -= fixedDeltaTime_;
        ++steps;
        PhysicsStep();
    }
    // A frame that needed more steps than allowed drops the rest instead of owing them forever.
    if (accumulator_ + kStepEpsilon >= fixedDeltaTime_)
        accumulator_ = std::fmod(accumulator_, fixedDeltaTime_);
    physicsStepsLastFrame_ = steps;

    phase_ = Phase::Input;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnInputLatch();

    phase_ = Phase::Update;
    scheduler_.BeginUpdatePhase();
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        Component* c = updateList_[i];
        if (c && c->live_ && c->started_) Guard(*c, "Update", [c] { c->Update(); });
    }

    phase_ = Phase::Routines;
    scheduler_.ResumeFrame(time_);
    scheduler_.RunDueInvokes(time_);
    if (!posted_.empty()) {
        postedWork_.swap(posted_);
        for (auto& fn : postedWork_)
            fn();
        postedWork_.clear();
    }

    phase_ = Phase::Render;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnRender();

    phase_ = Phase::EndOfFrame;
    scheduler_.ResumeEndOfFrame();

    phase_ = Phase::Cleanup;
    ProcessDestroys();
    ProcessSceneLoad();
    SweepLists();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnFrameEnd();
    phase_ = Phase::Idle;
}

void Engine::PhysicsStep() {
    inPhysicsStep_ = true;
    fixedTime_ += fixedDeltaTime_;
    for (size_t i = 0, n = fixedUpdateList_.size(); i < n; ++i) {
        Component* c = fixedUpdateList_[i];
        if (c && c->live_ && c->started_) Guard(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnPhysicsStep(fixedDeltaTime_);
    scheduler_.ResumePhysicsStep();
    RunPendingStarts();
    inPhysicsStep_ = false;
}

void Engine::Post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void Engine::ReportException(const Component& c, const char* what, const char* message) {
    Log::Error("Exception in " + c.type().name + "." + what + " on '" + c.gameObject().name +
               "': " + message);
}

// ---- Lifecycle ----------------------------------------------------------------------------

void Engine::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(c.handle());
}

void Engine::RunPendingStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(startQueue_[i]));
        if (!c) continue;
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            c->started_ = true;
            Guard(*c, "Start", [c] { c->Start(); });
        }
    }
    startQueue_.clear();
}

void Engine::ActivateComponent(Component& c) {
    if (c.destroyQueued_) return;
    if (&c == c.gameObject_->transform_) {  // no callbacks to run
        c.awoken_ = c.started_ = true;
        c.live_ = c.gameObject_->activeInHierarchy();
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        const TypeInfo& t = c.type();
        if (t.hasUpdate) {
            c.updateSlot_ = static_cast<uint32_t>(updateList_.size());
            updateList_.push_back(&c);
        }
        if (t.hasFixedUpdate) {
            c.fixedUpdateSlot_ = static_cast<uint32_t>(fixedUpdateList_.size());
            fixedUpdateList_.push_back(&c);
        }
        Guard(c, "Awake", [&c] { c.Awake(); });
    }
    if (c.enabled_ && !c.live_ && !c.destroyQueued_ && c.gameObject().activeInHierarchy()) {
        c.live_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
        QueueStart(c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    scheduler_.StopAll(c);
}

void Engine::RunActivation(const std::vector<Handle>& roots) {
    // Hierarchy order over every active object below the roots; each object once.
    std::vector<Handle> order;
    std::vector<Handle> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        Handle h = stack.back();
        stack.pop_back();
        auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go || !go->activeInHierarchy()) continue;
        order.push_back(h);
        const auto& kids = go->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back((*it)->gameObject().handle());
    }
    std::unordered_set<uint64_t> seen;
    for (Handle h : order) {
        if (!seen.insert(uint64_t(h.index) << 32 | h.generation).second) continue;
        auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            if (!go->activeInHierarchy()) break;
            ActivateComponent(*go->components_[i]);
        }
    }
}

void Engine::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Handle> roots;
    roots.swap(batchRoots_);
    RunActivation(roots);
}

void Engine::OnComponentAdded(Component& c) {
    if (!c.gameObject().activeInHierarchy()) return;
    if (batching()) {
        batchRoots_.push_back(c.gameObject().handle());
        return;
    }
    ActivateComponent(c);
}

void Engine::OnComponentEnabledChanged(Component& c) {
    if (c.enabled_) {
        if (c.awoken_ && !batching()) ActivateComponent(c);
    } else if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void Engine::CollectSubtree(GameObject& root, std::vector<std::pair<GameObject*, bool>>& out) {
    out.emplace_back(&root, root.activeInHierarchy());
    for (Transform* child : root.transform().children())
        CollectSubtree(child->gameObject(), out);
}

void Engine::DispatchTriggerEnter(GameObject& target, Collider& other) {
    if (!target.activeInHierarchy()) return;
    for (size_t i = 0; i < target.components_.size(); ++i) {
        Component* c = target.components_[i].get();
        if (c->awoken_ && !c->destroyQueued_ && c->type().hasTriggerEnter)
            Guard(*c, "OnTriggerEnter", [c, &other] { c->OnTriggerEnter(other); });
    }
}

void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go || !go->activeInHierarchy()) continue;
        for (size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->live_ && c->type().hasApplicationPause)
                Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

// ---- Objects ------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent, int scene) {
    auto* go = new GameObject(std::move(name), scene);
    objects_.emplace_back(go);
    go->transform_ =
        static_cast<Transform*>(go->Attach(std::unique_ptr<Component>(new Transform())));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    go->slot_ = objects_.size() - 1;
    go->RefreshHierarchyFlags();
    if (batching() && go->activeInHierarchy()) batchRoots_.push_back(go->handle());
    return go;
}

size_t Engine::objectCount() const {
    size_t n = 0;
    for (const auto& o : objects_)
        if (o) ++n;
    return n;
}

GameObject* Engine::CloneTree(const GameObject& src, Transform* parent, CopyContext& ctx,
                              std::vector<std::pair<const Component*, Component*>>& pairs) {
    int scene = parent ? parent->gameObject().scene() : activeScene_;
    if (scene == kTemplateScene) scene = activeScene_;
    GameObject* dst = CreateObject(src.name, nullptr, scene);
    dst->activeSelf_ = src.activeSelf_;
    dst->layer = src.layer;
    dst->tag = src.tag;
    if (parent) {
        dst->transform_->parent_ = parent;
        parent->children_.push_back(dst->transform_);
    }
    ctx.Add(src.handle(), dst->handle());
    ctx.Add(src.transform_->handle(), dst->transform_->handle());
    pairs.emplace_back(src.transform_, dst->transform_);
    for (size_t i = 1; i < src.components_.size(); ++i) {
        const Component* sc = src.components_[i].get();
        const TypeInfo& t = sc->type();
        if (!t.create) continue;
        Component* dc = dst->Attach(std::unique_ptr<Component>(t.create()));
        dc->enabled_ = sc->enabled_;
        ctx.Add(sc->handle(), dc->handle());
        pairs.emplace_back(sc, dc);
    }
    for (Transform* child : src.transform_->children_)
        CloneTree(child->gameObject(), dst->transform_, ctx, pairs);
    return dst;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    BeginBatch();
    CopyContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    pairs.reserve(16);
    GameObject* root = CloneTree(original, parent, ctx, pairs);
    for (auto& [src, dst] : pairs)
        src->type().copy(*src, *dst, ctx);
    root->RefreshHierarchyFlags();
    batchRoots_.push_back(root->handle());
    EndBatch();
    return root;
}

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0) {
        delayedDestroys_.push_back({target->handle(), time_ + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->destroyQueued_ || c == c->gameObject_->transform_) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.push_back(target->handle());
}

void Engine::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c == c->gameObject_->transform_) return;
        TeardownComponent(*c);
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (root.scene_ != kTemplateScene) root.scene_ = kPersistentScene;
}

void Engine::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        size_t kept = 0;
        for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
            if (time_ + 1e-7 >= delayedDestroys_[i].due)
                Destroy(ObjectTable::Resolve(delayedDestroys_[i].target));
            else
                delayedDestroys_[kept++] = delayedDestroys_[i];
        }
        delayedDestroys_.resize(kept);
    }
    while (!destroyQueue_.empty()) {
        std::vector<Handle> batch;
        batch.swap(destroyQueue_);
        for (Handle h : batch) {
            Object* o = ObjectTable::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyObjectNow(*go);
            else
                DestroyImmediate(o);
        }
    }
}

void Engine::TeardownComponent(Component& c) {
    c.destroyQueued_ = true;
    if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    scheduler_.StopAll(c);
    scheduler_.CancelInvokes(c, nullptr);
    if (c.awoken_ && &c != c.gameObject_->transform_)
        Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    RemoveFromLists(c);
}

void Engine::RemoveFromLists(Component& c) {
    if (c.updateSlot_ != UINT32_MAX) {
        updateList_[c.updateSlot_] = nullptr;
        c.updateSlot_ = UINT32_MAX;
        listsDirty_ = true;
    }
    if (c.fixedUpdateSlot_ != UINT32_MAX) {
        fixedUpdateList_[c.fixedUpdateSlot_] = nullptr;
        c.fixedUpdateSlot_ = UINT32_MAX;
        listsDirty_ = true;
    }
}

void Engine::DestroyObjectNow(GameObject& go) {
    go.destroyQueued_ = true;
    // Children first, each completely, then this object's components in order.
    while (!go.transform_->children_.empty())
        DestroyObjectNow(go.transform_->children_.back()->gameObject());
    for (size_t i = 0; i < go.components_.size(); ++i)
        TeardownComponent(*go.components_[i]);
    go.transform_->DetachFromParent();
    size_t slot = go.slot_;
    if (slot < objects_.size() && objects_[slot].get() == &go) {
        objects_[slot].reset();
        objectsDirty_ = true;
    }
}

void Engine::SweepLists() {
    if (listsDirty_) {
        auto sweep = [](std::vector<Component*>& list, uint32_t Component::*slot) {
            size_t kept = 0;
            for (Component* c : list) {
                if (!c) continue;
                c->*slot = static_cast<uint32_t>(kept);
                list[kept++] = c;
            }
            list.resize(kept);
        };
        sweep(updateList_, &Component::updateSlot_);
        sweep(fixedUpdateList_, &Component::fixedUpdateSlot_);
        listsDirty_ = false;
    }
    if (objectsDirty_) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
        for (size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->slot_ = i;
        objectsDirty_ = false;
    }
}

// ---- Scenes -------------------------------------------------------------------------------

void Engine::SetBuild(std::vector<std::string> sceneNames, SceneBuilder builder) {
    sceneNames_ = std::move(sceneNames);
    sceneBuilder_ = std::move(builder);
}

void Engine::RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    PendingLoad p;
    p.buildIndex = buildIndex;
    p.op = std::move(op);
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
            p.op->SetProgress(0.9f * float(total - p.framesLeft) / float(total));
            if (p.framesLeft > 0 || !p.op->allowSceneActivation) continue;
        }
        PendingLoad ready = std::move(p);
        pendingLoads_.erase(pendingLoads_.begin() + static_cast<std::ptrdiff_t>(i));
        const int previous = activeScene_;
        const bool loaded = LoadSceneNow(ready.buildIndex);
        if (ready.op) ready.op->Finish();
        if (!loaded && onLoadFailed_) onLoadFailed_(ready.buildIndex, previous);
        return;
    }
}

bool Engine::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneNames_.size()) || !sceneBuilder_) {
        Log::Error("Scene " + std::to_string(buildIndex) +
                   " could not be loaded: it is not in the build");
        return false;
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->transform_->parent_ && go->scene_ >= 0) DestroyObjectNow(*go);
    }
    SweepLists();
    pendingLoads_.clear();  // a load carried out now supersedes the ones still waiting
    activeScene_ = buildIndex;
    BeginBatch();
    bool ok = sceneBuilder_(buildIndex);
    EndBatch();
    return ok;
}

// ---- Reset --------------------------------------------------------------------------------

void Engine::Reset() {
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
