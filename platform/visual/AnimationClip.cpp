/*
 * Loads keyframed curves and applies them to Transforms. Load reads and checks a definition, then
 * calls Finish, which sorts the keys for the search in Evaluate and fills in a length left at
 * zero. SampleAnimation maps the time into the clip once, then has ApplyCurve evaluate the curves
 * and blend the results into their targets.
 */
#include "platform/visual/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace ph {

Json FieldOps<Keyframe>::Dump(const Keyframe& k) {
    return Json::array({ShortestDouble(k.time), FieldOps<Vector3>::Dump(k.value)});
}

void FieldOps<Keyframe>::Load(const Json& j, Keyframe& k, LoadContext& ctx) {
    const Json* time = nullptr;
    const Json* value = nullptr;
    // This is the form Dump writes; the object form below is accepted too. Both must have exactly
    // two entries, and anything else leaves the key unchanged.
    if (j.is_array() && j.size() == 2) {
        time = &j[0];
        value = &j[1];
    } else if (j.is_object() && j.size() == 2 && j.contains("time") && j.contains("value")) {
        time = &j["time"];
        value = &j["value"];
    } else {
        ctx.Error("expected a key as [time, [x, y, z]] or {\"time\": t, \"value\": [x, y, z]}");
        return;
    }
    if (!time->is_number()) {
        ctx.Error("a key's time must be a number");
        return;
    }
    if (!LoadFloat(*time, k.time, ctx)) return;
    FieldOps<Vector3>::Load(*value, k.value, ctx);
}

Vector3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return Vector3(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two end checks above ensure that the key found has a neighbour before it. Among inner
    // keys with equal times, the last one becomes `a`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    // Between keys at 1 and 3, time 1.5 gives u = 0.25, so values 10 and 20 yield 12.5.
    float u = span > 0 ? (time - a.time) / span : 1;
    return a.value + (b.value - a.value) * u;
}

float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(time, 0.0f, length);
    // With length 2, time 5 wraps to 1 and -0.5 to 1.5, while exactly 2 goes back to 0.
    float t = std::fmod(time, length);
    return t < 0 ? t + length : t;
}

namespace {

// Moves one transform value `w` of the way to the curve's value at `t`.
void ApplyCurve(const AnimationCurve& c, Transform& target, float t, float w) {
    Vector3 v = c.Evaluate(t);
    switch (c.property) {
        case AnimatedProperty::localPosition:
            // Blending starts from the Transform's present value, so repeated calls add up: from 0
            // toward 10 at weight 0.5 gives 5, then 7.5.
            target.localPosition = math::LerpUnclamped(target.localPosition, v, w);
            break;
        case AnimatedProperty::localRotation:
            target.localRotation =
                w >= 1 ? math::Euler(v) : math::Slerp(target.localRotation, math::Euler(v), w);
            break;
        case AnimatedProperty::localScale:
            target.localScale = math::LerpUnclamped(target.localScale, v, w);
            break;
    }
}

}  // namespace

void AnimationClip::SampleAnimation(Transform& root, float time, float weight) const {
    float t = WrapTime(time);
    float w = math::Clamp01(weight);
    for (const AnimationCurve& c : curves) {
        Transform* target = c.path.empty() ? &root : root.Find(c.path);
        if (target && !c.keys.empty()) ApplyCurve(c, *target, t, w);
    }
}

void AnimationClip::SampleAnimation(std::span<Transform* const> targets, float time,
                                    float weight) const {
    float t = WrapTime(time);
    float w = math::Clamp01(weight);
    // targets[i] belongs to curves[i], so the two must keep the same order. Curves with a null
    // target or beyond the end of the list are skipped.
    for (size_t i = 0; i < curves.size() && i < targets.size(); ++i)
        if (targets[i] && !curves[i].keys.empty()) ApplyCurve(curves[i], *targets[i], t, w);
}

void AnimationClip::Finish() {
    float last = 0;
    for (AnimationCurve& c : curves) {
        // A stable sort keeps keys with equal times in the order they were written, which decides
        // the one Evaluate uses.
        std::stable_sort(c.keys.begin(), c.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    }
    // A given length stands, even if it is shorter than the keys. Otherwise curves ending at 1.5
    // and 2 give length 2.
    if (length <= 0) length = last;
}

std::shared_ptr<Asset> AnimationClip::Load(const std::string& name, const Json& definition,
                                           LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    auto clip = std::make_shared<AnimationClip>();
    LoadFields(definition, *clip, ctx, "animationClip");
    if (clip->length < 0) ctx.ErrorAt("length", "must not be negative");
    for (size_t i = 0; i < clip->curves.size(); ++i) {
        const AnimationCurve& c = clip->curves[i];
        PathStep curves(ctx, "curves"), curve(ctx, i);
        if (c.keys.empty()) ctx.Error("a curve needs at least one key");
        for (size_t k = 0; k < c.keys.size(); ++k) {
            if (c.keys[k].time >= 0) continue;
            PathStep keys(ctx, "keys");
            ctx.ErrorAt(k, "a key's time must not be negative");
        }
    }
    // Comparing counts ignores errors that ctx held before this clip, and waiting until here lets
    // all the checks above report first.
    if (ctx.errors().size() != errorsBefore) return nullptr;
    clip->Finish();
    clip->name = name;
    return clip;
}

}  // namespace ph
