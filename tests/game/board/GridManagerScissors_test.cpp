// Button boards: a pair of scissors travels along the group and cuts its figures one by one.
#include <gtest/gtest.h>

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/board/Scissors.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/visual/Animator.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class ScissorsTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        LoadBoard("Button", {"R R R B"});
        for (const char* c : cells)
            at.push_back(Cell(c).transform().position());
    }
    static size_t Cuts() {
        size_t n = 0;
        for (const auto& p : AudioRecorder::Plays())
            if (p.source == "Match") ++n;
        return n;
    }
    static std::vector<Scissors*> AllScissors() { return FindObjectsOfType<Scissors>(); }

    const std::vector<const char*> cells = {"r0c0", "r0c1", "r0c2"};
    std::vector<Vector3> at;
};

TEST_F(ScissorsTest, AGroupOfThreeToTheRightIsCutFromTheLeft) {
    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    ASSERT_EQ(AllScissors().size(), 1u);
    Scissors& scissors = *AllScissors()[0];
    Transform& st = scissors.transform();
    // Set 3 units before the start cell, facing back along the line; its first step of
    // 6 units/s × 0.02 s already ran inside the resolution.
    EXPECT_TRUE(Near(st.forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(st.position(), at[0] + Vector3(-3 + 0.12f, 0, 0)));
    EXPECT_FALSE(Cell("r0c0").withCharacter);
    EXPECT_TRUE(Cell("r0c1").withCharacter) << "still on the board until the scissors set out";
    EXPECT_TRUE(Cell("r0c2").withCharacter);
    EXPECT_EQ(board().remainingCharacterCount, 1);

    struct Step {
        Vector3 position;
        size_t cuts;
        std::vector<bool> shown;
        std::vector<bool> onBoard;
    };
    std::vector<Step> steps;
    Ref<Scissors> watched = &scissors;
    Probe([&] {
        if (!watched) return;
        Step s{watched->transform().position(), Cuts(), {}, {}};
        for (const char* c : cells) {
            s.shown.push_back(Figure(c).gameObject().activeSelf());
            s.onBoard.push_back(Cell(c).withCharacter);
        }
        steps.push_back(s);
    });
    size_t flying = 0;
    for (int f = 0; f < 200 && watched; ++f) {
        Frames(1);
        flying = std::max(flying, FindObjectsOfType<Rigidbody>().size());
    }
    EXPECT_FALSE(watched) << "the scissors are destroyed at the end of their run";
    ASSERT_FALSE(steps.empty());

    // Cut i (the i-th match sound) happens where the glide ended, 1 unit before cell i on the
    // side the scissors come from; the figure hides as it is cut and the glide to the next
    // cell starts in the same step.
    EXPECT_EQ(Cuts(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        size_t s = 0;
        while (s < steps.size() && steps[s].cuts <= i)
            ++s;
        ASSERT_LT(s, steps.size()) << "cut " << i;
        EXPECT_TRUE(Near(steps[s - 1].position, at[i] + Vector3(-1, 0, 0))) << "cut " << i;
        EXPECT_TRUE(steps[s - 1].shown[i]) << "cut " << i;
        EXPECT_FALSE(steps[s].shown[i]) << "cut " << i;
        if (i + 1 < 3) {
            EXPECT_TRUE(steps[s - 1].onBoard[i + 1]) << "cut " << i;
            EXPECT_FALSE(steps[s].onBoard[i + 1]) << "cut " << i;
        }
    }
    // Between cuts they glide at 6 units per second; they leave 5 units past the last cell.
    for (size_t s = 1; s < steps.size(); ++s) {
        float moved = math::Distance(steps[s].position, steps[s - 1].position);
        EXPECT_LE(moved, 0.12f + 1e-5f) << "step " << s;
    }
    EXPECT_TRUE(Near(steps.back().position, at[2] + Vector3(5, 0, 0)));

    // Every cut throws a physics copy of the figure (without its figure component) that lives
    // three seconds; the scissors' animator cut three times; button groups pay no pairs.
    EXPECT_EQ(flying, 3u);
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>())
        EXPECT_EQ(body->GetComponent<CharacterControl>(), nullptr);
    RunSeconds(3);
    EXPECT_TRUE(FindObjectsOfType<Rigidbody>().empty());
    EXPECT_EQ(money().levelEarned_Money, 0);
    for (const char* c : cells)
        EXPECT_FALSE(Figure(c).gameObject().activeSelf()) << c << " stays hidden, for undo";
}

TEST_F(ScissorsTest, TheScissorsSetAnimatorTriggerCutAtEveryCut) {
    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    Animator& animator = *AllScissors()[0]->animator;
    RunSeconds(1.5);
    int cutTriggers = 0;
    for (const auto& t : animator.lastTriggers())
        cutTriggers += t.name == "Cut";
    EXPECT_EQ(cutTriggers, int(Cuts()));
    EXPECT_GE(cutTriggers, 2);
}

// Undo while the scissors travel stops them: the restored figures are never cut again.
class UndoDuringCutTest : public ScissorsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(UndoDuringCutTest, LeavesNoFigureHidden) {
    const size_t cutsBefore = GetParam();
    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    Ref<Scissors> scissors = AllScissors()[0];
    while (Cuts() < cutsBefore)
        Frames(1);
    game().ButtonBackPressed();
    Frames(1);
    EXPECT_FALSE(scissors);
    RunSeconds(3);
    EXPECT_EQ(Cuts(), cutsBefore);
    for (const char* c : cells) {
        EXPECT_TRUE(Figure(c).gameObject().activeSelf()) << c;
        EXPECT_TRUE(Cell(c).withCharacter) << c;
        EXPECT_TRUE(Near(Figure(c).transform().position(), Cell(c).transform().position(), 0)) << c;
    }
    EXPECT_EQ(board().remainingCharacterCount, 4);
    EXPECT_TRUE(board().CompletedSteps.empty());
}

INSTANTIATE_TEST_SUITE_P(AfterCuts, UndoDuringCutTest, ::testing::Values(0u, 1u, 2u));

}  // namespace
}  // namespace ph::test
