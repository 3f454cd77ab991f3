// The recording scene's hand: it follows the touch at its own height and converges on the
// finger on screen, stands still in the frames of a press and of a release, sends its two
// triggers, leaves one trail per press where the finger was lifted (none with trails off), and
// its move routine jumps to the target when given no time.
#include "game/creative/Creative_hand.h"
#include "platform/input/Input.h"
#include "platform/visual/Animator.h"
#include "platform/visual/Camera.h"
#include "platform/visual/ParticleSystem.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class CreativeHandTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        Script("load CreativeHand\nframes 2\n");
        hand_ = FindObjectOfType<Creative_hand>();
        ASSERT_NE(hand_, nullptr);
    }
    Creative_hand& hand() { return *hand_; }
    Vector3 At() { return hand().transform().position(); }
    // The hand's fingertip on screen.
    Vector2 OnScreen() {
        Vector3 p = hand().controlCam->WorldToScreenPoint(At());
        return Vector2(p.x, p.y);
    }
    // Names of the triggers the hand's animator received, oldest first.
    std::vector<std::string> Triggers() {
        std::vector<std::string> names;
        for (const auto& t : hand().animator->lastTriggers())
            names.push_back(t.name);
        return names;
    }
    // The trails that were let go: copies of the touch effect under the hand's parent.
    std::vector<ParticleSystem*> LooseTrails() {
        std::vector<ParticleSystem*> trails;
        for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
            if (p != hand().touchEffect.get() && p->gameObject().name == "Touch Effect" &&
                p->transform().parent() == hand().transform().parent())
                trails.push_back(p);
        return trails;
    }

    Creative_hand* hand_ = nullptr;
};

TEST_F(CreativeHandTest, FollowsTheTouchAtItsHeightAndStandsStillWhenPressedOrLifted) {
    const float height = hand().transformStartY;
    EXPECT_EQ(height, 2.5f);
    Vector3 before = At();
    InputFeed::PointerDown(0, Vector2(200, 500));
    Frames(1);
    EXPECT_TRUE(hand().isTouched);
    EXPECT_EQ(At(), before);  // the press frame
    EXPECT_EQ(Triggers(), std::vector<std::string>{"touchandhold"});
    ASSERT_TRUE(hand().currentTrail);
    InputFeed::PointerMove(0, Vector2(320, 380));
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_EQ(At().y, height);
    }
    // Seen through the tilted camera the hand closes in on the finger frame by frame.
    EXPECT_LT(glm::length(OnScreen() - Vector2(320, 380)), 1.0f);
    Vector3 held = At();
    ParticleSystem* trail = hand().currentTrail.get();
    Vector3 trailAt = trail->transform().position();
    EXPECT_EQ(trailAt, hand().touchEffect->transform().position());  // it follows the finger
    InputFeed::PointerUp(0, Vector2(100, 100));
    Frames(1);
    EXPECT_FALSE(hand().isTouched);
    EXPECT_EQ(At(), held);  // the release frame
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"touchandhold", "release"}));
    EXPECT_FALSE(hand().currentTrail);
    // The trail stays where the finger was lifted while the hand moves on.
    ASSERT_EQ(LooseTrails(), std::vector<ParticleSystem*>{trail});
    Frames(10);
    EXPECT_NE(At(), held);
    EXPECT_EQ(trail->transform().position(), trailAt);
}

TEST_F(CreativeHandTest, APressAndAReleaseInConsecutiveFramesLeaveOneTrailAndNoMove) {
    Vector3 before = At();
    InputFeed::PointerDown(0, Vector2(300, 300));
    InputFeed::PointerUp(0, Vector2(300, 300));
    Frames(1);
    EXPECT_TRUE(hand().isTouched);
    EXPECT_EQ(At(), before);
    Frames(1);
    EXPECT_FALSE(hand().isTouched);
    EXPECT_EQ(At(), before);
    EXPECT_EQ(LooseTrails().size(), 1u);
}

TEST_F(CreativeHandTest, WithoutTrailsAReleaseOnlySendsItsTrigger) {
    hand().withTouchTrail = false;
    InputFeed::PointerDown(0, Vector2(300, 300));
    Frames(1);
    EXPECT_FALSE(hand().currentTrail);
    InputFeed::PointerUp(0, Vector2(300, 300));
    Frames(1);
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"touchandhold", "release"}));
    EXPECT_TRUE(LooseTrails().empty());
}

TEST_F(CreativeHandTest, MovePosCoroWithNoTimePutsTheObjectThereAndKeepsItsScale) {
    GameObject* box = GameObject::Create("Box");
    box->transform().localScale = Vector3(2);
    for (float time : {0.0f, -1.0f}) {
        hand().StartCoroutine(
            hand().MovePosCoro(&box->transform(), Vector3(time, 3, 4), time, true));
        EXPECT_EQ(box->transform().position(), Vector3(time, 3, 4));
        EXPECT_EQ(box->transform().localScale, Vector3(2));
    }
    // Over half a second it shrinks on the way and lands exactly, keeping its last shrunk size.
    hand().StartCoroutine(hand().MovePosCoro(&box->transform(), Vector3(1, 0, 0), 0.5f, true));
    EXPECT_EQ(box->transform().localScale, Vector3(2));
    Frames(15);
    EXPECT_TRUE(Near(box->transform().position(), Vector3(0, 1.5f, 2), 0.05f));
    Frames(20);
    EXPECT_EQ(box->transform().position(), Vector3(1, 0, 0));
    float s = box->transform().localScale.x;
    EXPECT_GT(s, 0);
    EXPECT_LT(s, 0.1f);
    // A target destroyed on the way ends the move quietly.
    hand().StartCoroutine(hand().MovePosCoro(&box->transform(), Vector3(5, 0, 0), 1, false));
    Destroy(box);
    Frames(5);
}

}  // namespace
}  // namespace ph::test
