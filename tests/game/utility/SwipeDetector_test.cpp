// The swipe detector's three log lines, also in its after-release mode.
#include <string>
#include <vector>

#include "game/utility/SwipeDetector.h"
#include "platform/input/Input.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class SwipeDetectorTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        swipe_ = GameObject::Create("Swipe")->AddComponent<SwipeDetector>();
        Frames(1);
    }
    // Down at (100, 100), a move by (dx, dy), then up there; the swipe lines logged meanwhile.
    std::vector<std::string> Swipe(float dx, float dy) {
        Log::Clear();
        InputFeed::PointerDown(0, Vector2(100, 100));
        Frames(1);
        InputFeed::PointerMove(0, Vector2(100 + dx, 100 + dy));
        Frames(1);
        std::vector<std::string> lines = Logged();
        InputFeed::PointerUp(0, Vector2(100 + dx, 100 + dy));
        Frames(1);
        lines.push_back("up");
        for (const std::string& l : Logged())
            lines.push_back(l);
        return lines;
    }
    std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        for (const auto& l : Log::Lines())
            lines.push_back(l.text);
        Log::Clear();
        return lines;
    }
    SwipeDetector* swipe_ = nullptr;
};

TEST_F(SwipeDetectorTest, ThirtyUpAndTenSideIsVerticalFifteenBothWaysIsNone) {
    // The swipe ends where it was judged, so lifting the finger there is no swipe.
    EXPECT_EQ(Swipe(10, 30),
              (std::vector<std::string>{"Vertical Swipe Detected!", "up", "No Swipe Detected!"}));
    EXPECT_EQ(Swipe(-25, 5),
              (std::vector<std::string>{"Horizontal Swipe Detected!", "up", "No Swipe Detected!"}));
    EXPECT_EQ(Swipe(15, 15),
              (std::vector<std::string>{"No Swipe Detected!", "up", "No Swipe Detected!"}));
    EXPECT_EQ(swipe_->fingerUpPos, Vector2(100, 100));  // no swipe: the start stays
}

TEST_F(SwipeDetectorTest, AfterReleaseModeJudgesOnlyWhenTheFingerIsLifted) {
    swipe_->detectSwipeAfterRelease = true;
    EXPECT_EQ(Swipe(10, -30), (std::vector<std::string>{"up", "Vertical Swipe Detected!"}));
    EXPECT_EQ(Swipe(5, 10), (std::vector<std::string>{"up", "No Swipe Detected!"}));
}

}  // namespace
}  // namespace ph::test
