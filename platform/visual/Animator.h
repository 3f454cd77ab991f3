#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/AnimatorController.h"

namespace ph {

// A trigger as it was set: its name and the game time of the call.
struct AnimatorTriggerRecord {
    std::string name;
    float time = 0;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("time", time);
    }
};

// Plays the states of its controller on the object's hierarchy, moving between them when
// triggers are set. A trigger stays set until a transition takes it or ResetTrigger clears it.
// Evaluated every frame in Update: time advances, at most one transition is taken (those from
// any state first, then those of the current state, each in file order), then the pose is applied.
// A value that some clip of the controller drives and the current state's clip does not is put
// back to its rest value (what it was when the controller first played), so no pose is left
// behind by an earlier state: legs stop mid-stride no more when a walk gives way to idling.
class Animator : public Component {
    PH_COMPONENT(Animator)
  public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1;

    template <class V>
    void fields(V& v) {
        v("runtimeAnimatorController", runtimeAnimatorController);
        v("speed", speed);
        v.Property("currentState", [this] { return GetCurrentStateName(); });
        v.Property("setTriggers", [this] { return triggers_; });
        v.Property("lastTriggers", [this] { return lastTriggers(); });
    }
    template <class M>
    static void methods(M& m) {
        m("SetTrigger", &Animator::SetTrigger);
        m("ResetTrigger", &Animator::ResetTrigger);
        m("Play", &Animator::Play);
    }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Jumps straight to a state, starting it from its beginning (an unknown name is logged).
    void Play(const std::string& stateName);

    // The state playing now; before the first evaluation, the state it will start in.
    std::string GetCurrentStateName() const;
    bool IsInState(const std::string& stateName) const {
        return GetCurrentStateName() == stateName;
    }
    // Seconds of play in the current state (state and animator speed applied).
    float stateTime() const { return stateTime_; }
    // Completed plays of the current state's clip (1 = one full play).
    float normalizedTime() const;
    bool IsInTransition() const { return fadeWeight_ < 1; }
    // The most recent SetTrigger calls, oldest first (at most kTriggerHistory).
    std::vector<AnimatorTriggerRecord> lastTriggers() const { return history_; }
    static constexpr size_t kTriggerHistory = 32;

    // Advances by `dt` seconds and poses the hierarchy (Update does this with the frame time).
    void Evaluate(float dt);
    void Update() override;

  private:
    const AnimatorState* CurrentState() const;
    void Enter(const AnimatorState* state, float fade);
    bool TryTransitions();
    // Notes the rest value of every transform value the active controller's clips drive.
    void CaptureRest();
    // Moves the values `clip` does not drive `weight` of the way back to their rest values.
    void ReturnToRest(const AnimationClip* clip, float weight);
    // Poses the hierarchy with `clip` through the targets kept for it.
    void Sample(const AnimationClip& clip, float time, float weight = 1);

    // One driven value at rest: the transform below the object and which of its values.
    struct RestValue {
        std::string path;
        AnimatedProperty property = AnimatedProperty::localPosition;
        Vector3 position{0, 0, 0};
        Quaternion rotation = math::Identity();
        Vector3 scale{1, 1, 1};
        Ref<Transform> target;  // the transform `path` found last, kept while it is still there
    };
    std::vector<RestValue> rest_;
    // The transform a rest value's path names now: the kept one while it still stands at that
    // path, else found again (so parts replaced, moved or renamed are picked up).
    Transform* Target(RestValue& r);

    // What one clip of the controller moves, worked out once per controller.
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        std::vector<int> restOf;   // per curve: its value in rest_, or -1 (its path was missing)
        std::vector<char> drives;  // per value of rest_: whether some curve of the clip moves it
    };
    std::vector<ClipBinding> bindings_;
    const ClipBinding* BindingOf(const AnimationClip* clip) const;
    std::vector<Transform*> targets_;  // scratch: the targets of the clip being sampled

    std::shared_ptr<AnimatorController> active_;  // the controller the state below belongs to
    std::string current_;
    const AnimatorState* state_ = nullptr;  // the state named current_ in active_
    // Per transition of `linked_`: the state it leaves (null: any) and the one it enters (null:
    // none by that name), so choosing a transition compares no names.
    struct Link {
        const AnimatorState* from = nullptr;
        const AnimatorState* to = nullptr;
    };
    std::vector<Link> links_;
    const AnimatorController* linked_ = nullptr;
    float stateTime_ = 0;
    // The pose being faded out of: its state's clip, time and speed.
    std::shared_ptr<AnimationClip> fadeClip_;
    float fadeTime_ = 0, fadeSpeed_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0, fadeWeight_ = 1;
    std::vector<std::string> triggers_;
    std::vector<AnimatorTriggerRecord> history_;
};

}  // namespace ph
