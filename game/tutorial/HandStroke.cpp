/*
 * Turns a time within a cycle into a pose for the teaching hand and applies it. Callers keep the
 * time themselves, moving it on with AdvanceCycle and passing it to PoseHand, which asks HandAlong
 * for position, fade and scale. Nothing here holds state between calls.
 */
#include "game/tutorial/HandStroke.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace ph {

namespace {
// The parts of the cycle, in seconds.
constexpr float kPress = 0.3f;
constexpr float kSlide = 1.0f;
constexpr float kRest = 0.35f;
// The four parts add up to 1.95 seconds, so a 2.6 second cycle leaves the hand away for 0.65.
constexpr float kLift = 0.3f;

// Eases the slide in and out: a quarter of the time covers only about 0.16 of the way, half covers
// 0.5.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The point a share `s` (0..1) of the way along the polyline, by length.
Vector3 PointAlong(const std::vector<Vector3>& points, float s) {
    // Needs at least one point. With pieces of length 1 and 3 and s = 0.5, left starts at 2, drops
    // to 1 after the first piece, and the result lies a third along the second.
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += glm::length(points[i] - points[i - 1]);
    float left = s * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = glm::length(points[i] - points[i - 1]);
        // Repeated points make a piece of length 0, which must not become the divisor.
        if (left <= piece && piece > 0)
            return points[i - 1] + (points[i] - points[i - 1]) * (left / piece);
        left -= piece;
    }
    // Reached for a single point, or when rounding leaves a little length over.
    return points.back();
}
}  // namespace

HandPose HandAlong(const std::vector<Vector3>& points, float t) {
    HandPose pose;
    if (points.empty()) return pose;
    const Vector3 a = points.front(), b = points.back();
    pose.at = a;
    if (t < kPress) {
        pose.alpha = t / kPress;
        pose.scale = 1.25f - 0.25f * pose.alpha;
    } else if ((t -= kPress) < kSlide) {
        pose.alpha = 1;
        pose.at = PointAlong(points, SmoothStep(t / kSlide));
    } else if ((t -= kSlide) < kRest) {
        pose.alpha = 1;
        pose.at = b;
    } else if ((t -= kRest) < kLift) {
        pose.alpha = 1 - t / kLift;
        pose.scale = 1 + 0.25f * (t / kLift);
        pose.at = b;
    }
    return pose;
}

void PoseHand(RectTransform& hand, const std::vector<Vector3>& points, float t) {
    const HandPose pose = HandAlong(points, t);
    // The depth that comes with a screen point is dropped.
    hand.transform().SetPosition({pose.at.x, pose.at.y, 0});
    hand.transform().localScale = {pose.scale, pose.scale, 1};
    if (auto* group = hand.GetComponent<CanvasGroup>()) group->SetAlpha(pose.alpha);
}

float AdvanceCycle(float t, float dt, float cycle) {
    t += dt;
    // Keeping the remainder holds the rhythm: 2.55 plus 0.1 in a 2.6 cycle gives 0.05. Only one
    // cycle is taken off, so dt should stay shorter than a cycle.
    return t >= cycle ? t - cycle : t;
}

void ShowHandAndLine(RectTransform* hand, GameObject* line, bool show) {
    if (hand && hand->gameObject().activeSelf() != show) hand->gameObject().SetActive(show);
    if (line && line->activeSelf() != show) line->SetActive(show);
}

}  // namespace ph
