#pragma once
#include "platform/core/Core.h"

namespace ph {

// Tells vertical swipes from horizontal ones and writes what it saw to the log, for trying out
// gestures on a device.
class SwipeDetector : public Component {
    PH_COMPONENT(SwipeDetector)
  public:
    // The latest finger position (screen pixels).
    Vector2 fingerDownPos{0, 0};
    // Where the current swipe is measured from (screen pixels).
    Vector2 fingerUpPos{0, 0};
    // Only lifting the finger ends a swipe; moves alone are not judged.
    bool detectSwipeAfterRelease = false;
    // The least distance in pixels along the main axis that makes a swipe.
    float SWIPE_THRESHOLD = 20;

    template <class V>
    void fields(V& v) {
        v("fingerDownPos", fingerDownPos);
        v("fingerUpPos", fingerUpPos);
        v("detectSwipeAfterRelease", detectSwipeAfterRelease);
        v("SWIPE_THRESHOLD", SWIPE_THRESHOLD);
    }
    template <class M>
    static void methods(M& m) {
        m("DetectSwipe", &SwipeDetector::DetectSwipe);
        m("OnSwipeUp", &SwipeDetector::OnSwipeUp);
        m("OnSwipeDown", &SwipeDetector::OnSwipeDown);
        m("OnSwipeLeft", &SwipeDetector::OnSwipeLeft);
        m("OnSwipeRight", &SwipeDetector::OnSwipeRight);
    }

    void Update() override;

    // Logs whether the finger moved far enough, mostly up or down or mostly sideways; a swipe
    // starts the next one from where it ended.
    void DetectSwipe();
    // How far the finger moved up or down since the swipe's start.
    float VerticalMoveValue() const;
    // How far the finger moved sideways since the swipe's start.
    float HorizontalMoveValue() const;
    // Hooks for a swipe of each direction; they do nothing.
    void OnSwipeUp() {}
    void OnSwipeDown() {}
    void OnSwipeLeft() {}
    void OnSwipeRight() {}
};

}  // namespace ph
