// The pop-in: a three-stage squash and stretch of the local scale, mirrored objects kept mirrored.
#include "game/characters/AppearScript.h"

#include <gtest/gtest.h>

#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class AppearTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        Script("load Level01\nframes 1\n");
        target = GameObject::Create("Popped");
    }
    // The scale after every frame until it stops changing (the last entry is the rest).
    std::vector<Vector3> Play(int frames = 60) {
        std::vector<Vector3> seen{target->transform().localScale};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen.push_back(target->transform().localScale);
        }
        return seen;
    }
    static size_t IndexOf(const std::vector<Vector3>& seen, const Vector3& v, size_t from = 0) {
        for (size_t i = from; i < seen.size(); ++i)
            if (Near(seen[i], v, 1e-6f)) return i;
        return seen.size();
    }
    GameObject* target = nullptr;
};

TEST_F(AppearTest, AddingItGrowsAMirroredObjectFromNothingThroughBothStages) {
    target->transform().localScale = Vector3(-1, 1, 1);
    auto* appear = target->AddComponent<AppearScript>();
    EXPECT_EQ(appear->orignalDirection, -1);
    EXPECT_LT(target->transform().localScale.y, 0.2f) << "from (0, 0, 0)";
    std::vector<Vector3> seen = Play();

    size_t stretch = IndexOf(seen, {-0.9f, 1.2f, 0.9f});
    size_t squash = IndexOf(seen, {-1.1f, 0.9f, 1.1f}, stretch);
    size_t rest = IndexOf(seen, {-1, 1, 1}, squash);
    ASSERT_LT(stretch, seen.size());
    ASSERT_LT(squash, seen.size());
    ASSERT_LT(rest, seen.size());
    for (size_t i = rest; i < seen.size(); ++i)
        EXPECT_TRUE(Near(seen[i], {-1, 1, 1}, 0)) << "frame " << i;
    for (const Vector3& s : seen)
        EXPECT_LE(s.x, 0) << "stays mirrored";
    // Each stage takes about a sixth of a second at speed 2.
    EXPECT_NEAR(double(rest), 30, 3);
}

TEST_F(AppearTest, AppearOnAShownObjectPlaysFromItsScaleWithoutShrinking) {
    target->AddComponent<AppearScript>();
    Play();
    target->GetComponent<AppearScript>()->Appear();
    std::vector<Vector3> seen = Play();
    for (const Vector3& s : seen)
        EXPECT_GE(s.y, 0.9f - 1e-6f);
    EXPECT_LT(IndexOf(seen, {0.9f, 1.2f, 0.9f}), seen.size());
    EXPECT_TRUE(Near(seen.back(), {1, 1, 1}, 0));
}

}  // namespace
}  // namespace ph::test
