/*
 * Poses the object's hierarchy from one clip and a running time. A null playing_ means stopped,
 * and both Play overloads start through BeginClip, after which Update advances the time.
 */
#include "platform/visual/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ph {

PH_DEFINE_COMPONENT(Animation)

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& clipName) const {
    for (const auto& c : clips)
        if (c && c->name == clipName) return c;
    if (clip && clip->name == clipName) return clip;
    return nullptr;
}

void Animation::BeginClip(std::shared_ptr<AnimationClip> c) {
    playing_ = std::move(c);
    time_ = 0;
    // Poses the start at once instead of waiting for Update; the callers have ruled out a null
    // clip.
    playing_->SampleAnimation(transform(), 0);
}

bool Animation::Play() {
    if (!clip) return false;
    BeginClip(clip);
    return true;
}

bool Animation::Play(const std::string& clipName) {
    std::shared_ptr<AnimationClip> c = GetClip(clipName);
    if (!c) {
        Log::Error("Animation.Play on '" + gameObject().name + "': no clip named \"" + clipName +
                   "\"");
        return false;
    }
    BeginClip(std::move(c));
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    playing_->SampleAnimation(transform(), time_);
    // Tested after sampling, so a step past the end still poses the last frame: time 1.02 in a
    // clip of length 1 samples at 1.
    if (!playing_->loop && time_ >= playing_->length) playing_ = nullptr;
}

}  // namespace ph
