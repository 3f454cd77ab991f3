// The money manager on a real level: the count-ups and their clamped-time blend, the count-up of
// a direct gain, the flying coins (how many, where they start, scatter and land), and which
// operations reach the store.
#include "game/economy/MoneyManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class MoneyTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        LoadBoard("VariousObjects", {"R R B"});
    }
    int Shown() { return std::stoi(money().moneyText->text); }
    // The money text after every frame for `seconds`.
    std::vector<int> Watch(double seconds) {
        std::vector<int> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            seen.push_back(Shown());
        }
        return seen;
    }
    std::vector<GameObject*> Coins() {
        std::vector<GameObject*> coins;
        Canvas* canvas = money().GetComponentInChildren<Canvas>();
        for (Transform* t : canvas->transform().children())
            coins.push_back(&t->gameObject());
        return coins;
    }
};

TEST_F(MoneyTest, AnEarningsCountUpClimbsAboutHalfWayThenJumpsToTheTotal) {
    MoneyManager& m = money();
    m.currentMoney = 100;
    m.moneyText->text = "100";
    m.levelEarned_Money += 300;
    m.StartCoroutine(m.TempMoneyCounting());
    EXPECT_EQ(m.currentDisplayAmount, 100);
    std::vector<int> seen = Watch(0.7);
    // The blend is the elapsed seconds: after the half second it shows about 250 of the 400 ...
    int before = 0;
    for (int v : seen)
        if (v != 400) before = std::max(before, v);
    EXPECT_GE(before, 245);
    EXPECT_LE(before, 256);
    // ... and then the total plus the earnings.
    EXPECT_EQ(seen.back(), 400);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(MoneyTest, ALaterCountUpEndsWithTheLargerSum) {
    MoneyManager& m = money();
    game().PairOne();
    Frames(10);
    game().PairOne();
    EXPECT_EQ(m.levelEarned_Money, 20);
    // The second read what the first had shown so far.
    EXPECT_GT(m.currentDisplayAmount, 0);
    EXPECT_LT(m.currentDisplayAmount, 10);
    RunSeconds(1);
    EXPECT_EQ(m.moneyText->text, "20");
    EXPECT_EQ(m.currentMoney, 0);
}

TEST_F(MoneyTest, ADirectGainCountsUpInASecondAndHoldsForTheNext) {
    MoneyManager& m = money();
    m.AddMoneyWithCount(500);
    EXPECT_EQ(m.currentMoney, 500);
    EXPECT_EQ(DataManager::instance->currentMoney, 500);
    EXPECT_FALSE(Prefs::HasKey("currentMoney"));
    std::vector<int> seen = Watch(2.2);
    EXPECT_LT(seen.front(), 20);
    EXPECT_EQ(seen[59], 500);  // one second in
    EXPECT_EQ(seen.back(), 500);
}

TEST_F(MoneyTest, LargeGainsBurstIntoOneCoinPerTen) {
    MoneyManager& m = money();
    m.AddLargeMoneyFromIAP(9, Vector3(0));
    EXPECT_EQ(m.CoinsInFlight(), 0);
    m.AddLargeMoneyFromIAP(25, Vector3(0));
    EXPECT_EQ(m.CoinsInFlight(), 2);
    m.CoinEffect(Vector3(0));
    EXPECT_EQ(m.CoinsInFlight(), 3);
    EXPECT_EQ(m.currentMoney, 0);
    EXPECT_EQ(m.levelEarned_Money, 0);
    RunSeconds(1.6);
    EXPECT_EQ(m.CoinsInFlight(), 0);
    EXPECT_EQ(m.moneyText->text, "0");
}

TEST_F(MoneyTest, ACoinStartsOverItsWorldPointScattersAndLandsOnTheMoneyIcon) {
    MoneyManager& m = money();
    const Vector3 world(1, 0, -1);
    m.AddUIMoneyAt(world);
    ASSERT_EQ(Coins().size(), 1u);
    GameObject* coin = Coins()[0];
    EXPECT_EQ(coin->name, m.moneyImage->gameObject().name);
    // It started on the screen point of the world position and has taken its first scatter
    // step: at most a frame's share (1/60 s of at least 0.2 s) of the way to its scatter point,
    // which lies within 50 d up or down and 100 d sideways (d = screen width / 200).
    const float d = static_cast<float>(Screen::width() / 200);
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    const Vector3 start = coin->transform().position();
    const float reach = glm::length(Vector2(50 * d, 100 * d));
    EXPECT_LT(glm::length(Vector2(start.x - screen.x, start.y - screen.y)), reach / 12 + 0.5f);
    Ref<GameObject> held = coin;
    for (int i = 0; i < 24 && held; ++i) {
        Frames(1);
        Vector3 p = held->transform().position();
        EXPECT_LE(std::abs(p.y - screen.y), 50 * d + 0.01f);
        EXPECT_LE(std::abs(p.x - screen.x), 100 * d + 0.01f);
    }
    // The flight ends on the icon, and the coin goes.
    Vector3 last;
    while (held) {
        last = held->transform().position();
        Frames(1);
    }
    EXPECT_LT(glm::length(last - m.moneyImage->transform().position()), 1.0f);
}

TEST_F(MoneyTest, ReductionsSaveExceptPairsAndDebugGrantsSaveNothing) {
    MoneyManager& m = money();
    DataManager& data = *DataManager::instance;
    m.DebugAddMoney(100);
    m.DebugAddKey(1);
    m.DebugAddPairs(2);
    EXPECT_EQ(data.currentMoney, 100);
    EXPECT_EQ(data.currentKeys, 1);
    EXPECT_EQ(data.currentPairs, 2);
    EXPECT_EQ(m.moneyText->text, "100");
    EXPECT_EQ(m.pairsText->text, "2");
    EXPECT_EQ(m.keysText->text, "1");
    EXPECT_FALSE(Prefs::HasKey("currentMoney"));

    m.ReducePair(1);
    EXPECT_EQ(m.pairsText->text, "1");
    EXPECT_FALSE(Prefs::HasKey("currentPairs"));  // reaches the store with the next save
    m.ReduceKey(1);
    EXPECT_EQ(Prefs::GetInt("currentKeys"), 0);
    EXPECT_EQ(Prefs::GetInt("currentPairs"), 1);
    m.ReduceMoney(150);  // nothing refuses a total below zero
    EXPECT_EQ(Prefs::GetInt("currentMoney"), -50);
    EXPECT_EQ(m.moneyText->text, "-50");
}

TEST_F(MoneyTest, CollectedPairsAndKeysShowAtOnceAndMoneyCountsUp) {
    MoneyManager& m = money();
    m.AddCollectedCurrecy(CurrencyType::pairs, 3, Vector3(0));
    m.AddCollectedCurrecy(CurrencyType::keys, 2, Vector3(0));
    m.AddCollectedCurrecy(CurrencyType::money, 40, Vector3(0));
    EXPECT_EQ(m.pairsText->text, "3");
    EXPECT_EQ(m.keysText->text, "2");
    RunSeconds(0.6);
    EXPECT_EQ(m.moneyText->text, "40");
    m.LevelPassedSave();
    EXPECT_EQ(Prefs::GetInt("currentMoney"), 40);
    EXPECT_EQ(Prefs::GetInt("currentPairs"), 3);
    EXPECT_EQ(Prefs::GetInt("currentKeys"), 2);
}

}  // namespace
}  // namespace ph::test
