// The hard-level banner on its own: one emoji per run, the pop-in, hold and shrink in game time,
// standing still at time scale 0, and no emoji at all when it has none.
#include "game/ui/HardLevelObjControl.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class HardBannerTest : public LevelTest {
  protected:
    HardLevelObjControl* Banner(int emojis) {
        GameObject* go = GameObject::Create("Banner");
        go->SetActive(false);
        go->transform().localScale = Vector3(0);
        auto* banner = go->AddComponent<HardLevelObjControl>();
        for (int i = 0; i < emojis; ++i) {
            GameObject* e = GameObject::Create("Emoji" + std::to_string(i), &go->transform());
            banner->Emojis.emplace_back(e);
        }
        return banner;
    }
    static int Shown(const HardLevelObjControl& b) {
        int n = 0;
        for (const auto& e : b.Emojis)
            n += e->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(HardBannerTest, PopsInHoldsTwoSecondsShrinksAndHides) {
    HardLevelObjControl* banner = Banner(4);
    GameObject& go = banner->gameObject();
    go.SetActive(true);
    EXPECT_EQ(Shown(*banner), 1);
    RunSeconds(0.1);
    EXPECT_GT(go.transform().localScale.y, 0.5f);  // on its way to the 1.2 of the first leg
    RunSeconds(0.5);
    EXPECT_TRUE(Near(go.transform().localScale, Vector3(1)));
    RunSeconds(1.9);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_TRUE(Near(go.transform().localScale, Vector3(1)));
    RunSeconds(0.4);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_TRUE(Near(go.transform().localScale, Vector3(0)));

    // Every showing draws again; over many runs each emoji comes up, one at a time.
    std::vector<int> seen(4, 0);
    for (int run = 0; run < 40; ++run) {
        go.SetActive(true);
        ASSERT_EQ(Shown(*banner), 1);
        for (size_t i = 0; i < 4; ++i)
            seen[i] += banner->Emojis[i]->activeSelf() ? 1 : 0;
        go.SetActive(false);
    }
    for (int n : seen)
        EXPECT_GT(n, 0);
}

TEST_F(HardBannerTest, StandsStillWhileGameTimeDoes) {
    HardLevelObjControl* banner = Banner(1);
    GameObject& go = banner->gameObject();
    go.SetActive(true);
    EXPECT_EQ(Shown(*banner), 1);  // one emoji: always that one
    Frames(3);
    Vector3 scale = go.transform().localScale;
    Time::SetTimeScale(0);
    Frames(600);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_TRUE(Near(go.transform().localScale, scale));
    Time::SetTimeScale(1);
    RunSeconds(3);
    EXPECT_FALSE(go.activeSelf());
}

TEST_F(HardBannerTest, WithoutEmojiItStillRuns) {
    HardLevelObjControl* banner = Banner(0);
    banner->gameObject().SetActive(true);
    RunSeconds(3);
    EXPECT_FALSE(banner->gameObject().activeSelf());
}

}  // namespace
}  // namespace ph::test
