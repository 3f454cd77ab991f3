#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"

namespace ph {

class AsyncOperation;
class CopyContext;

// Platform modules (physics, input, rendering, services) plug into the frame loop through this.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnPhysicsStep(float /*dt*/) {
    }  // after FixedUpdate: simulate, then report triggers
    virtual void OnInputLatch() {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}  // after deferred destroys and scene loads
    virtual void OnReset() {}     // the engine dropped every object
};

// The frame loop, the object store and the lifecycle rules. One engine per process.
//
// A frame, in order: time; pending Starts; physics steps of 0.02 s while the scaled-time
// accumulator allows (at most 8), each FixedUpdate -> systems -> physics-step routines -> pending
// Starts; input latch; Update; next-frame routines, due timed waits, due delayed calls; render;
// end-of-frame routines; deferred destroys and scene loads.
class Engine {
  public:
    static Engine& Get();

    enum class Phase {
        Idle,
        Time,
        Start,
        Physics,
        Input,
        Update,
        Routines,
        Render,
        EndOfFrame,
        Cleanup
    };

    // Runs one frame of `dt` real seconds.
    void Frame(double dt);
    // Destroys every object (persistent ones and templates too) and clears queues and clocks.
    // Refused, with a logged error, from inside game code (see inCallback): it would free the
    // caller while it runs.
    void Reset();

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent, int scene);
    // A copy of `original`'s hierarchy under `parent` (or at the root of the active scene): names
    // kept, components made by their types and their field lists copied, every reference into the
    // copied hierarchy remapped to the copy. It is awake when this returns (see BeginBatch).
    GameObject* Instantiate(const GameObject& original, Transform* parent);
    // The same copy made a template of its own, named `name`: never awoken, found by no search.
    GameObject* InstantiateTemplate(const GameObject& original, std::string name);
    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject& object);
    // Every object in creation order (templates included); entries may be null mid-frame.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const;

    // While a batch is open, objects and components are made without callbacks; closing the
    // outermost batch runs Awake/OnEnable over everything it made, in hierarchy order.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool batching() const { return batchDepth_ > 0; }

    // While one lives, game code is running: a callback, a routine or a delayed call. Guard and
    // the scheduler open one around everything they call.
    class CallbackScope {
      public:
        explicit CallbackScope(Engine& engine) : engine_(engine) { ++engine_.callbackDepth_; }
        ~CallbackScope() { --engine_.callbackDepth_; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

      private:
        Engine& engine_;
    };
    // True while game code runs; scene loads are then deferred and resets refused.
    bool inCallback() const { return callbackDepth_ > 0; }

    // Calls `fn` (a callback of `c`) and turns an escaping exception into a logged error.
    template <class F>
    void Guard(const Component& c, const char* what, F&& fn) {
        CallbackScope inside(*this);
        try {
            fn();
        } catch (const std::exception& e) {
            ReportException(c, what, e.what());
        } catch (...) {
            ReportException(c, what, "unknown exception");
        }
    }

    // Sends OnTriggerEnter to the components of `target` (physics calls this).
    void DispatchTriggerEnter(GameObject& target, Collider& other);
    // The app went to the background (true) or came back (false).
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    // Runs `fn` in the routine phase of the next frame (for platform services).
    void Post(std::function<void()> fn);

    Scheduler& scheduler() { return scheduler_; }
    Phase phase() const { return phase_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Clocks (read through Time).
    double gameTime() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    double realtime() const { return realtime_; }
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0 ? dt : fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Below 0 or not a number is 0; above kMaxTimeScale (infinity too) is kMaxTimeScale.
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? std::min(scale, kMaxTimeScale) : 0; }
    long frameCount() const { return frameCount_; }
    int physicsStepsLastFrame() const { return physicsStepsLastFrame_; }
    static constexpr int kMaxPhysicsStepsPerFrame = 8;
    static constexpr double kMaxFrameTime = 1.0 / 3.0;
    // The largest time scale: a frame then covers at most kMaxFrameTime x this of game time.
    static constexpr float kMaxTimeScale = 100;

    // Scenes (see SceneManager for the public face).
    using SceneBuilder = std::function<bool(int buildIndex)>;
    // Every scene with a number, in number order.
    struct BuildScenes {
        // The scenes of this build: loaded by number and by name.
        std::vector<std::string> names;
        // How many of `names`, from 0, make the ring that sceneCountInBuildSettings counts (and
        // next and previous walk); -1: all of them.
        int ringCount = -1;
        // Scenes numbered after `names` that this build leaves out: only a load that asks for
        // them outright (LoadSceneNow with outsideBuildToo, a tool's load by name) reaches them.
        std::vector<std::string> outside;
    };
    void SetBuild(BuildScenes scenes, SceneBuilder builder);
    // A build of these scenes, all of them in the ring.
    void SetBuild(std::vector<std::string> sceneNames, SceneBuilder builder);
    const std::vector<std::string>& sceneNames() const { return build_.names; }
    int ringSceneCount() const;
    // The name of scene `buildIndex`, in the build or outside it; null when there is none.
    const std::string* SceneNameOf(int buildIndex) const;
    // The number of the scene named `name`: in the build, or also outside it; -1 when none.
    int SceneIndexOf(std::string_view name, bool outsideBuildToo = false) const;
    int activeScene() const { return activeScene_; }
    void RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op);
    // Replaces the scene at once and says whether it was built. From inside game code (see
    // inCallback) that would destroy the caller while it runs, so the load is queued for this
    // frame's cleanup instead (superseding the loads still waiting) and this returns false. A
    // scene outside the build loads only with `outsideBuildToo`.
    bool LoadSceneNow(int buildIndex, bool outsideBuildToo = false);
    int backgroundLoadFrames = 3;
    // Called when a load that play asked for (SceneManager) fails, with the scene that did not
    // load and the one that was active before; the old scene is gone by then, so the handler
    // decides where play goes on. Loads asked for with LoadSceneNow report to their caller.
    using SceneLoadFailed = std::function<void(int failed, int previous)>;
    void SetSceneLoadFailedHandler(SceneLoadFailed handler) { onLoadFailed_ = std::move(handler); }

    // Lifecycle entry points for GameObject and Component.
    void OnComponentAdded(Component& c);
    void OnComponentEnabledChanged(Component& c);
    template <class Mutate>
    void ChangeHierarchy(GameObject& root, Mutate&& mutate);

    ~Engine();

  private:
    Engine();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void RunActivation(const std::vector<Handle>& objects);
    void QueueStart(Component& c);
    void RunPendingStarts();
    // The frame's phases: the clocks (returning the scaled step), the physics steps it owes,
    // every Update, the functions posted for this frame.
    double AdvanceClocks(double dt);
    void StepPhysics(double scaled);
    void RunUpdates();
    void RunPosted();
    void PhysicsStep();
    void ProcessDestroys();
    void DestroyObjectNow(GameObject& go);
    void TeardownComponent(Component& c);
    void RemoveFromLists(Component& c);
    void SweepLists();
    void ProcessSceneLoad();
    void ReportException(const Component& c, const char* what, const char* message);
    GameObject* CopyHierarchy(const GameObject& original, Transform* parent, int scene);
    GameObject* CloneTree(const GameObject& src, Transform* parent, int scene, CopyContext& ctx,
                          std::vector<std::pair<const Component*, Component*>>& pairs);
    void CollectSubtree(GameObject& root, std::vector<std::pair<GameObject*, bool>>& out);

    std::vector<std::unique_ptr<GameObject>> objects_;
    bool objectsDirty_ = false;
    std::vector<Component*> updateList_, fixedUpdateList_;
    bool listsDirty_ = false;
    std::vector<Handle> startQueue_;
    std::vector<Handle> destroyQueue_;
    struct DelayedDestroy {
        Handle target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Handle> batchRoots_;
    int batchDepth_ = 0;
    int callbackDepth_ = 0;
    std::vector<EngineSystem*> systems_;
    std::vector<std::function<void()>> posted_, postedWork_;
    Scheduler scheduler_;

    Phase phase_ = Phase::Idle;
    bool inPhysicsStep_ = false;
    bool paused_ = false;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0, accumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    long frameCount_ = 0;
    int physicsStepsLastFrame_ = 0;

    BuildScenes build_;
    SceneBuilder sceneBuilder_;
    SceneLoadFailed onLoadFailed_;
    int activeScene_ = -1;
    struct PendingLoad {
        int buildIndex = -1;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft = 0;
        bool outsideBuildToo = false;
    };
    std::vector<PendingLoad> pendingLoads_;
};

template <class Mutate>
void Engine::ChangeHierarchy(GameObject& root, Mutate&& mutate) {
    std::vector<std::pair<GameObject*, bool>> before;
    CollectSubtree(root, before);
    mutate();
    root.RefreshHierarchyFlags();
    for (auto& [go, wasActive] : before) {
        if (wasActive && !go->activeInHierarchy())
            for (size_t i = 0; i < go->components().size(); ++i)
                DeactivateComponent(*go->components()[i]);
    }
    std::vector<Handle> activated;
    for (auto& [go, wasActive] : before)
        if (!wasActive && go->activeInHierarchy()) activated.push_back(go->handle());
    if (activated.empty()) return;
    if (batching()) {
        batchRoots_.insert(batchRoots_.end(), activated.begin(), activated.end());
        return;
    }
    RunActivation(activated);
}

// Free functions game code uses, in the style of the engine API they model.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}
void Destroy(Object* target, float delay = 0);
void DontDestroyOnLoad(GameObject& object);

}  // namespace ph
