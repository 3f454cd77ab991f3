#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace ph {

// Where a teaching hand is in one cycle of a shown stroke: it presses on the first screen point,
// slides through the others to the last, rests there, lifts and fades; the rest of the cycle it
// is away. One point is a tap: it presses and lifts there.
struct HandPose {
    Vector3 at{0};    // the fingertip's screen point
    float alpha = 0;  // how much of the hand shows
    float scale = 1;  // larger while pressing in and lifting away
};
HandPose HandAlong(const std::vector<Vector3>& points, float t);

class RectTransform;
// Sets the hand (its pivot the fingertip, a CanvasGroup for its fading) where the stroke through
// `points` has it at `t` seconds into its cycle.
void PoseHand(RectTransform& hand, const std::vector<Vector3>& points, float t);
// The time `t` seconds into a cycle of `cycle` seconds, `dt` later.
float AdvanceCycle(float t, float dt, float cycle);

class GameObject;
// Shows or hides the hand and the line shown with it, together (either may be missing).
void ShowHandAndLine(RectTransform* hand, GameObject* line, bool show);

}  // namespace ph
