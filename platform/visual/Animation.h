#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/AnimationClip.h"

namespace ph {

// Plays one clip at a time by name on the object's hierarchy, without states or triggers. A clip
// that does not loop stops after posing its last frame.
class Animation : public Component {
    PH_COMPONENT(Animation)
  public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;  // play `clip` whenever the component is enabled

    template <class V>
    void fields(V& v) {
        v("clip", clip);
        v("clips", clips);
        v("playAutomatically", playAutomatically);
        v.Property("isPlaying", [this] { return isPlaying(); });
        v.Property("playingClip", [this] { return playing_ ? playing_->name : std::string(); });
    }
    template <class M>
    static void methods(M& m) {
        m("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play));
        m("Stop", &Animation::Stop);
    }

    // Plays the default clip from its start; false without one.
    bool Play();
    // Plays the clip of that name (from `clips` or the default) from its start; false, with a
    // logged error, when there is none.
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& clipName) const {
        return playing_ && playing_->name == clipName;
    }
    // The clip of that name, or null.
    std::shared_ptr<AnimationClip> GetClip(const std::string& clipName) const;
    // Seconds into the playing clip.
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;

  private:
    void BeginClip(std::shared_ptr<AnimationClip> c);

    std::shared_ptr<AnimationClip> playing_;
    float time_ = 0;
};

}  // namespace ph
