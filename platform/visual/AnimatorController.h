#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/visual/AnimationClip.h"

namespace ph {

// A named pose sequence: its clip played at `speed` (no clip holds the pose as it is).
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
    }
};

// A way from one state (or from any state, when `from` is empty) to `to`. It is taken when its
// trigger is set (consuming it) and, with an exit time, once the state's normalised time (clip
// plays completed) reaches it. `duration` seconds cross-fade the poses.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    float exitTime = -1;  // negative: no exit time
    float duration = 0;
    bool canTransitionToSelf = true;  // for transitions from any state

    template <class V>
    void fields(V& v) {
        v("from", from);
        v("to", to);
        v("trigger", trigger);
        v("exitTime", exitTime);
        v("duration", duration);
        v("canTransitionToSelf", canTransitionToSelf);
    }
};

// States and the transitions between them, shared by every Animator that names it.
class AnimatorController : public Asset {
  public:
    static constexpr const char* kAssetKind = "animatorController";

    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    template <class V>
    void fields(V& v) {
        v("defaultState", defaultState);
        v("states", states);
        v("transitions", transitions);
    }

    const AnimatorState* FindState(const std::string& stateName) const;
    // The state an Animator starts in; null for a controller without states.
    const AnimatorState* entryState() const;

    // The loader of the "animatorController" asset kind; names must match up.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);
};

}  // namespace ph
