/*
 * Plays an animator controller's states on a transform hierarchy, one step per call to Evaluate.
 * Each step advances the clocks, lets TryTransitions pick a new state, poses the transforms
 * through Sample and then hands the values the current clip leaves alone to ReturnToRest. Enter is
 * where a state change is recorded, along with the fade out of the old state. The rest values and
 * clip bindings built by CaptureRest are shared by the posing methods, which index them by
 * position, so the two lists have to be rebuilt together.
 */
#include "platform/visual/Animator.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ph {

PH_DEFINE_COMPONENT(Animator)

void Animator::SetTrigger(const std::string& name) {
    // The pending list holds a name once however often it is set, while the history gets an entry
    // for each call. Setting "Jump" twice before a transition takes it gives one pending trigger
    // and two records.
    if (!IsTriggerSet(name)) triggers_.push_back(name);
    history_.push_back({name, Time::time()});
    if (history_.size() > kTriggerHistory) history_.erase(history_.begin());
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// Null as soon as runtimeAnimatorController is swapped, even though state_ still points into the
// old controller; active_ keeps that one alive until Evaluate or Play switches over. state_ points
// into the controller's states vector, so adding or removing states while it plays would leave it
// dangling.
const AnimatorState* Animator::CurrentState() const {
    if (!active_ || active_ != runtimeAnimatorController) return nullptr;
    return state_;
}

std::string Animator::GetCurrentStateName() const {
    if (const AnimatorState* s = CurrentState()) return s->name;
    if (runtimeAnimatorController)
        if (const AnimatorState* entry = runtimeAnimatorController->entryState())
            return entry->name;
    return {};
}

float Animator::normalizedTime() const {
    const AnimatorState* s = CurrentState();
    if (!s) return 0;
    // A state without a clip (or with an empty one) counts a second as one play.
    float length = s->clip && s->clip->length > 0 ? s->clip->length : 1.0f;
    // Not wrapped for looping clips: 3 seconds into a 2 second clip gives 1.5, so an exitTime
    // above 1 can wait for several plays.
    return stateTime_ / length;
}

void Animator::Play(const std::string& stateName) {
    if (!runtimeAnimatorController) {
        Log::Error("Animator.Play on '" + gameObject().name + "': no controller");
        return;
    }
    const AnimatorState* s = runtimeAnimatorController->FindState(stateName);
    if (!s) {
        Log::Error("Animator.Play on '" + gameObject().name + "': no state named \"" + stateName +
                   "\"");
        return;
    }
    active_ = runtimeAnimatorController;
    Enter(s, 0);
}

void Animator::Enter(const AnimatorState* state, float fade) {
    // Read before state_ is overwritten below. The old time is copied before stateTime_ is zeroed
    // too, which lets a state fade into a fresh start of itself.
    const AnimatorState* from = CurrentState();
    // A fade needs an old clip to fade from; otherwise the change is immediate. Only one outgoing
    // clip is kept, so a transition taken in mid-fade drops the earlier one.
    if (fade > 0 && from && from->clip) {
        fadeClip_ = from->clip;
        fadeTime_ = stateTime_;
        fadeSpeed_ = from->speed;
        fadeDuration_ = fade;
        fadeElapsed_ = 0;
        fadeWeight_ = 0;
    } else {
        fadeClip_ = nullptr;
        fadeWeight_ = 1;
    }
    current_ = state->name;
    state_ = state;
    stateTime_ = 0;
}

bool Animator::TryTransitions() {
    // Names are resolved once per controller. links_ runs parallel to the controller's
    // transitions, and the loop below relies on the same index in both.
    if (linked_ != active_.get()) {
        links_.clear();
        for (const AnimatorTransition& t : active_->transitions)
            links_.push_back(
                {t.from.empty() ? nullptr : active_->FindState(t.from), active_->FindState(t.to)});
        linked_ = active_.get();
    }
    // Must not be null here, since its clip is read further down; Evaluate makes sure a state has
    // been entered before calling.
    const AnimatorState* state = CurrentState();
    float played = normalizedTime();
    // Two passes: transitions from any state win over those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < links_.size(); ++i) {
            const AnimatorTransition& t = active_->transitions[i];
            const Link& link = links_[i];
            bool fromAny = t.from.empty();
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && link.from != state) continue;
            if (fromAny && link.to == state && !t.canTransitionToSelf) continue;
            if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
            // With an exitTime of 0.9, a 2 second clip lets this through from 1.8 seconds on. A
            // trigger that arrives earlier is not used up by the failed test and stays set until
            // then.
            if (t.exitTime >= 0 && played < t.exitTime) continue;
            const AnimatorState* to = link.to;
            if (!to) continue;
            // Consumed only after the other tests have passed, so a transition that cannot be
            // taken does not swallow a trigger another one may use.
            if (!t.trigger.empty()) ResetTrigger(t.trigger);
            // Without a fade, the old state still shows where it got to (a clip that ran out
            // leaves its last pose on what the new state does not move).
            if (t.duration <= 0 && state->clip) Sample(*state->clip, stateTime_);
            Enter(to, t.duration);
            return true;
        }
    }
    return false;
}

namespace {

// Whether `t` still stands where `path` leads from `root`: its names up the chain, then root.
bool StillAt(const Transform& root, const Transform& t, std::string_view path) {
    const Transform* at = &t;
    // Compares from the end of the path upwards. For "Body/ArmL", `t` must be named ArmL, its
    // parent Body, and the parent of that must be the root itself. An empty path matches only the
    // root.
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at == &root || at->gameObject().name != last) return false;
        at = at->parent();
        if (!at) return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    }
    return at == &root;
}

}  // namespace

void Animator::CaptureRest() {
    rest_.clear();
    bindings_.clear();
    for (const AnimatorState& state : active_->states) {
        if (!state.clip) continue;
        for (const AnimationCurve& c : state.clip->curves) {
            // Each pair of path and property is kept once, however many clips drive it. A path
            // that leads nowhere now gets no rest value.
            bool known = std::any_of(rest_.begin(), rest_.end(), [&](const RestValue& r) {
                return r.path == c.path && r.property == c.property;
            });
            Transform* target = c.path.empty() ? &transform() : transform().Find(c.path);
            if (known || !target) continue;
            rest_.push_back({c.path, c.property, target->localPosition, target->localRotation,
                             target->localScale, target});
        }
    }
    // A second pass, because `drives` needs the final size of rest_. If rest_ holds Body's
    // position and ArmL's rotation, an idle clip with a single curve for Body's position gets
    // restOf {0} and drives {1, 0}, and ArmL's rotation is what it returns to rest. A clip shared
    // by several states is bound once.
    for (const AnimatorState& state : active_->states) {
        if (!state.clip || BindingOf(state.clip.get())) continue;
        ClipBinding& b = bindings_.emplace_back();
        b.clip = state.clip.get();
        b.drives.assign(rest_.size(), 0);
        for (const AnimationCurve& c : state.clip->curves) {
            auto it = std::find_if(rest_.begin(), rest_.end(), [&](const RestValue& r) {
                return r.path == c.path && r.property == c.property;
            });
            int index = it == rest_.end() ? -1 : static_cast<int>(it - rest_.begin());
            // Pushed for unmatched curves as well, to keep restOf in step with the clip's curves.
            b.restOf.push_back(index);
            if (index >= 0) b.drives[static_cast<size_t>(index)] = 1;
        }
    }
}

const Animator::ClipBinding* Animator::BindingOf(const AnimationClip* clip) const {
    for (const ClipBinding& b : bindings_)
        if (b.clip == clip) return &b;
    return nullptr;
}

Transform* Animator::Target(RestValue& r) {
    // The kept transform is checked by walking up its parents, which avoids a search down the
    // hierarchy while nothing has moved. A failed search stores null, so the next call searches
    // again.
    Transform* t = r.target.get();
    if (t && StillAt(transform(), *t, r.path)) return t;
    t = r.path.empty() ? &transform() : transform().Find(r.path);
    r.target = t;
    return t;
}

void Animator::Sample(const AnimationClip& clip, float time, float weight) {
    const ClipBinding* b = BindingOf(&clip);
    if (!b) {
        clip.SampleAnimation(transform(), time, weight);
        return;
    }
    targets_.resize(clip.curves.size());
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        // Curves without a rest value, including those past the end of restOf, are looked up by
        // path on each call, so a part that appears later is still animated.
        int index = i < b->restOf.size() ? b->restOf[i] : -1;
        const AnimationCurve& c = clip.curves[i];
        targets_[i] = index >= 0       ? Target(rest_[static_cast<size_t>(index)])
                      : c.path.empty() ? &transform()
                                       : transform().Find(c.path);
    }
    clip.SampleAnimation(targets_, time, weight);
}

void Animator::ReturnToRest(const AnimationClip* clip, float weight) {
    const ClipBinding* b = clip ? BindingOf(clip) : nullptr;
    for (size_t i = 0; i < rest_.size(); ++i) {
        RestValue& r = rest_[i];
        bool driven =
            b ? b->drives[i] != 0
              : clip && std::any_of(clip->curves.begin(), clip->curves.end(),
                                    [&](const AnimationCurve& c) {
                                        return c.path == r.path && c.property == r.property;
                                    });
        if (driven) continue;
        Transform* target = Target(r);
        if (!target) continue;
        switch (r.property) {
            case AnimatedProperty::localPosition:
                // At weight 0.25, a coordinate at 4 with rest value 0 moves to 3. During a fade,
                // values the outgoing clip moves have just been rewritten by it, so their blend
                // starts from that clip's pose each frame.
                target->localPosition =
                    math::LerpUnclamped(target->localPosition, r.position, weight);
                break;
            case AnimatedProperty::localRotation:
                target->localRotation =
                    weight >= 1 ? r.rotation
                                : math::Slerp(target->localRotation, r.rotation, weight);
                break;
            case AnimatedProperty::localScale:
                target->localScale = math::LerpUnclamped(target->localScale, r.scale, weight);
                break;
        }
    }
}

void Animator::Evaluate(float dt) {
    if (!runtimeAnimatorController) return;
    if (active_ != runtimeAnimatorController || !CurrentState()) {
        // A new (or first) controller starts over in its entry state.
        active_ = runtimeAnimatorController;
        CaptureRest();
        const AnimatorState* entry = active_->entryState();
        if (!entry) return;
        current_.clear();
        state_ = nullptr;
        Enter(entry, 0);
    }
    // A negative `dt` counts as zero. The speeds multiply: 0.02 seconds at animator speed 2 and
    // state speed 0.5 advances the state by 0.02.
    float step = std::max(dt, 0.0f) * speed;
    stateTime_ += step * CurrentState()->speed;
    if (fadeClip_) {
        fadeTime_ += step * fadeSpeed_;
        // Fades run on unscaled `dt`, so `speed` does not change how long they last: 0.05 seconds
        // into a 0.2 second fade the weight is 0.25.
        fadeElapsed_ += std::max(dt, 0.0f);
        fadeWeight_ = fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f;
    }
    // Comes after the clocks advance so that exit times see this frame's time, and before `state`
    // is read because it may enter another one.
    TryTransitions();

    const AnimatorState* state = CurrentState();
    // The outgoing clip is applied at full weight first, and the current clip is then blended over
    // it. In the frame a fade begins the weight is 0, so the old pose still shows.
    if (fadeClip_ && fadeWeight_ < 1)
        Sample(*fadeClip_, fadeTime_);
    else
        fadeClip_ = nullptr;
    if (!state->clip) return;  // a state without a clip holds the pose
    float weight = fadeClip_ ? fadeWeight_ : 1.0f;
    Sample(*state->clip, stateTime_, weight);
    ReturnToRest(state->clip.get(), weight);
}

void Animator::Update() {
    Evaluate(Time::deltaTime());
}

}  // namespace ph
