/*
 * Classifies finger movement by comparing the latest position with the point where the current
 * swipe began. Update records both for each touch phase and DetectSwipe judges them; all touches
 * share this one pair of positions.
 */
#include "game/utility/SwipeDetector.h"

#include <cmath>

#include "platform/input/Input.h"

namespace ph {

PH_DEFINE_COMPONENT(SwipeDetector)

void SwipeDetector::Update() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            fingerUpPos = touch.position;
            fingerDownPos = touch.position;
        }
        if (touch.phase == TouchPhase::Moved && !detectSwipeAfterRelease) {
            fingerDownPos = touch.position;
            DetectSwipe();
        }
        if (touch.phase == TouchPhase::Ended) {
            fingerDownPos = touch.position;
            DetectSwipe();
        }
    }
}

void SwipeDetector::DetectSwipe() {
    float v = VerticalMoveValue(), h = HorizontalMoveValue();
    // Both comparisons are strict: 30 pixels up and 10 across is vertical, but 30 and 30 is no
    // swipe.
    if (v > SWIPE_THRESHOLD && v > h) {
        Log::Info("Vertical Swipe Detected!");
        // Restarting here keeps the same distance from being counted again on the next move.
        fingerUpPos = fingerDownPos;
    } else if (h > SWIPE_THRESHOLD && h > v) {
        Log::Info("Horizontal Swipe Detected!");
        fingerUpPos = fingerDownPos;
    } else {
        // The start point stays, so small moves add up until they pass the threshold.
        Log::Info("No Swipe Detected!");
    }
}

float SwipeDetector::VerticalMoveValue() const {
    return std::fabs(fingerDownPos.y - fingerUpPos.y);
}

float SwipeDetector::HorizontalMoveValue() const {
    return std::fabs(fingerDownPos.x - fingerUpPos.x);
}

}  // namespace ph
