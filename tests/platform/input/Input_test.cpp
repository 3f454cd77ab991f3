/*
 * Feeds pointer events into the input layer and checks what the touch and mouse views of it report
 * frame by frame. Events are queued first and take effect at the next Frame() call, so each test
 * feeds, steps and then reads.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/Input.h"

namespace ph {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        InstallInput();
    }
    static void Frame() { Engine::Get().Frame(1.0 / 60); }
};

TEST_F(InputTest, PrimaryTouchEdgesAndPosition) {
    InputFeed::PointerDown(0, {100, 200});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    InputFeed::PointerMove(0, {110, 210});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 10));
    // A frame without events turns the touch stationary, while the button stays held.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::PointerUp(0, {120, 220});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 220, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame, so its end can be read, and then goes.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenDownThenUp) {
    InputFeed::PointerDown(0, {5, 5});
    InputFeed::PointerUp(0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The release is held back one frame; otherwise press and release would cancel out unseen.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, SecondFingerIsATouchButNotThePrimary) {
    // The primary is the first finger down, whatever its pointer id. GetTouch takes a position in
    // the list, so index 1 is pointer 2.
    InputFeed::PointerDown(1, {10, 10});
    Frame();
    InputFeed::PointerDown(2, {50, 50});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
    InputFeed::PointerCancel(1);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // A cancelled primary touch also releases the button.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
}  // namespace ph
