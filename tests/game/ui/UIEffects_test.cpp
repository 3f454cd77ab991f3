// The UI pop-in, pulse and breathe effects, frame by frame: every leg lands exactly on its
// scale, legs run on unscaled time (so at time scale 0 too) while the rests wait in game time,
// hiding restores the resting scale, and a mirrored element stays mirrored.
#include "game/ui/UIAppearScript.h"
#include "game/ui/UIBoune.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class UIEffectsTest : public LevelTest {
  protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        LevelTest::TearDown();
    }
    // A hidden element with its resting scale and the effect component, shown when asked.
    template <class T>
    T& Element(Vector3 scale = Vector3(1)) {
        GameObject* go = GameObject::Create("Element");
        go->SetActive(false);
        go->transform().localScale = scale;
        return *go->AddComponent<T>();
    }
    // The local scale after each of `n` frames.
    static std::vector<Vector3> Record(GameObject& go, int n) {
        std::vector<Vector3> seen;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            seen.push_back(go.transform().localScale);
        }
        return seen;
    }
    // The frames (indexes) at which the scale arrives exactly at `v` (a leg whose last two
    // steps both land on it counts once).
    static std::vector<int> Hits(const std::vector<Vector3>& seen, Vector3 v) {
        std::vector<int> at;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == v && (i == 0 || seen[i - 1] != v)) at.push_back(static_cast<int>(i));
        return at;
    }
};

const Vector3 kStretch(0.9f, 1.2f, 0.9f);
const Vector3 kSquash(1.1f, 0.9f, 1.1f);

TEST_F(UIEffectsTest, ABounceElementPopsInRestsThreeSecondsThenDoubleSquashesEveryThree) {
    UIBoune& b = Element<UIBoune>();
    GameObject& go = b.gameObject();
    go.SetActive(true);
    EXPECT_EQ(go.transform().localScale, Vector3(0));
    std::vector<Vector3> seen = Record(go, 60 * 9);
    // The pop-in: three legs of about 1/6 s each, ending exactly on (1, 1, 1).
    std::vector<int> stretch = Hits(seen, kStretch), squash = Hits(seen, kSquash),
                     rest = Hits(seen, Vector3(1));
    ASSERT_FALSE(stretch.empty());
    ASSERT_FALSE(squash.empty());
    ASSERT_FALSE(rest.empty());
    EXPECT_NEAR(stretch[0], 10, 1);
    EXPECT_NEAR(squash[0], 21, 2);
    EXPECT_NEAR(rest[0], 32, 3);
    // Three seconds of rest, then the double squash: four legs of 0.4 s, stretched twice.
    for (int i = rest[0]; i < rest[0] + 178; ++i)
        EXPECT_EQ(seen[static_cast<size_t>(i)], Vector3(1)) << i;
    std::vector<int> pulses;
    for (int i : stretch)
        if (i > rest[0]) pulses.push_back(i);
    ASSERT_GE(pulses.size(), 3u);
    EXPECT_NEAR(pulses[0] - rest[0], 180 + 24, 3);
    EXPECT_NEAR(pulses[1] - pulses[0], 48, 2);
    // The next double squash comes 3 s after the first ended.
    EXPECT_NEAR(pulses[2] - pulses[1], 24 + 180 + 24, 4);
}

TEST_F(UIEffectsTest, AtTimeScaleZeroThePopInRunsAndThePulsesNeverStart) {
    Time::SetTimeScale(0);
    UIBoune& b = Element<UIBoune>();
    b.gameObject().SetActive(true);
    std::vector<Vector3> seen = Record(b.gameObject(), 60 * 6);
    EXPECT_FALSE(Hits(seen, kStretch).empty());
    EXPECT_EQ(Hits(seen, kStretch).size(), 1u);
    EXPECT_EQ(seen.back(), Vector3(1));
    UIAppearScript& a = Element<UIAppearScript>();
    a.gameObject().SetActive(true);
    Frames(40);
    EXPECT_EQ(a.transform().localScale, Vector3(1));
}

TEST_F(UIEffectsTest, AnEndlessPulseShowsItsGlowStartsNearRestAndHidingRestores) {
    UIBoune& b = Element<UIBoune>(Vector3(2));
    GameObject* glow = GameObject::Create("Glow");
    glow->SetActive(false);
    b.lightRay = glow;
    b.keepBounding = true;
    GameObject& go = b.gameObject();
    go.SetActive(true);
    EXPECT_TRUE(glow->activeSelf());
    Frames(1);
    // From scale zero the first frame jumps to almost the resting scale.
    EXPECT_GT(go.transform().localScale.x, 1.9f);
    EXPECT_LT(go.transform().localScale.y, 2.2f);
    std::vector<Vector3> seen = Record(go, 60 * 3);
    // Legs of about 0.29 s without rest: a stretch every 0.57 s.
    EXPECT_GE(Hits(seen, kStretch).size(), 5u);
    EXPECT_EQ(b.startScale, Vector3(2));

    go.SetActive(false);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(go.transform().localScale, Vector3(1));
    // Shown again, it starts over from zero, which its first step leaves for almost rest.
    go.SetActive(true);
    EXPECT_GT(go.transform().localScale.x, 1.9f);
    EXPECT_LT(go.transform().localScale.y, 2.1f);
    b.Stop();
    EXPECT_FALSE(b.isEnabled());
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(go.transform().localScale, Vector3(1));
    Frames(30);
    EXPECT_EQ(go.transform().localScale, Vector3(1));
}

TEST_F(UIEffectsTest, TheBreatheWinsOverThePulseAndNeverShowsTheGlow) {
    UIBoune& b = Element<UIBoune>();
    GameObject* glow = GameObject::Create("Glow");
    glow->SetActive(false);
    b.lightRay = glow;
    b.keepBounding = true;
    b.stableBiggerSmaller = true;
    b.gameObject().SetActive(true);
    std::vector<Vector3> seen = Record(b.gameObject(), 60 * 3);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(Hits(seen, kStretch).empty());
    // About 0.67 s a leg: up to 1.1 twice in three seconds, back to rest in between.
    EXPECT_EQ(Hits(seen, Vector3(1.1f)).size(), 2u);
    float most = 0;
    for (const Vector3& v : seen)
        most = std::max(most, v.y);
    EXPECT_FLOAT_EQ(most, 1.1f);
}

TEST_F(UIEffectsTest, AnAppearingElementKeepsItsMirrorAndAPartialScaleWhenHidden) {
    UIAppearScript& a = Element<UIAppearScript>(Vector3(-1, 1, 1));
    GameObject& go = a.gameObject();
    go.SetActive(true);
    EXPECT_EQ(a.orignalDirection, -1);
    std::vector<Vector3> seen = Record(go, 40);
    EXPECT_FALSE(Hits(seen, Vector3(-0.9f, 1.2f, 0.9f)).empty());
    EXPECT_FALSE(Hits(seen, Vector3(-1.1f, 0.9f, 1.1f)).empty());
    EXPECT_EQ(seen.back(), Vector3(-1, 1, 1));

    // Hidden in the middle of its first leg, shown again: the partial x is the new direction.
    go.SetActive(false);
    go.SetActive(true);
    Frames(4);
    const float partial = go.transform().localScale.x;
    EXPECT_LT(partial, 0);
    EXPECT_GT(partial, -0.9f);
    go.SetActive(false);
    EXPECT_EQ(go.transform().localScale.x, partial);  // nothing restores it
    go.SetActive(true);
    EXPECT_EQ(a.orignalDirection, partial);
    Frames(40);
    EXPECT_EQ(go.transform().localScale, Vector3(partial, 1, 1));
}

}  // namespace
}  // namespace ph::test
