#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace ph {

class Transform;

// The transform values a curve drives. localRotation keys are Euler angles in degrees and are
// interpolated as angles, so a key of 360 after 0 turns once around.
PH_ENUM(AnimatedProperty, localPosition, localRotation, localScale)

// A value at a time. Files write [time, [x, y, z]] or {"time": t, "value": [x, y, z]}.
struct Keyframe {
    float time = 0;
    Vector3 value{0, 0, 0};
};

template <>
struct FieldOps<Keyframe> : PlainCopy<Keyframe> {
    static Json Dump(const Keyframe& k);
    static void Load(const Json& j, Keyframe& k, LoadContext& ctx);
};

// Keys of one property of one transform, found by its path below the animated object
// ("Body/ArmL"; empty for the animated object itself). Keys are kept in time order.
struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::localPosition;
    std::vector<Keyframe> keys;

    template <class V>
    void fields(V& v) {
        v("path", path);
        v("property", property);
        v("keys", keys);
    }

    // Linear between keys, held at the first and last key outside them.
    Vector3 Evaluate(float time) const;
};

// A timed pose sequence for a hierarchy. `length` is the last key's time unless set.
class AnimationClip : public Asset {
  public:
    static constexpr const char* kAssetKind = "animationClip";

    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;

    template <class V>
    void fields(V& v) {
        v("length", length);
        v("loop", loop);
        v("curves", curves);
    }

    // The clip-local time of `time` seconds of play: wrapped when looping, clamped otherwise.
    float WrapTime(float time) const;
    // Poses the transforms below `root` at `time` seconds of play; missing paths are skipped.
    // A weight below 1 moves each value only that far from where it is (for cross-fades).
    void SampleAnimation(Transform& root, float time, float weight = 1) const;
    // The same with the transforms already found: `targets[i]` is what curve i moves (null: the
    // curve is skipped). For players that keep their targets from frame to frame.
    void SampleAnimation(std::span<Transform* const> targets, float time, float weight = 1) const;
    // Sorts keys and sets `length` when it was not given; call after filling curves by hand.
    void Finish();

    // The loader of the "animationClip" asset kind.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);
};

}  // namespace ph
