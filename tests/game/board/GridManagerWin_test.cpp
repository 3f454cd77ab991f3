// The win test a second after every resolution, and the bombs that count each move.
#include <gtest/gtest.h>

#include "game/board/BombControl.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "platform/visual/TextMesh.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class WinTest : public LevelTest {
  protected:
    static int Completions() {
        int n = 0;
        for (const auto& l : Log::Lines())
            n += l.text == "Session complete";
        return n;
    }
};

TEST_F(WinTest, TheLastGroupCompletesTheSessionOneSecondLater) {
    LoadBoard("VariousObjects", {"R R"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    EXPECT_EQ(board().remainingCharacterCount, 0);
    Frames(59);
    EXPECT_EQ(Completions(), 0);
    EXPECT_EQ(board().CompletedSteps.size(), 1u);
    Frames(1);
    EXPECT_EQ(Completions(), 1);
    EXPECT_TRUE(board().CompletedSteps.empty());
    EXPECT_FALSE(board().isGameStarted);
    EXPECT_EQ(money().levelEarned_Money, 10 + 300);

    // A finished session cannot be undone.
    game().ButtonBackPressed();
    EXPECT_EQ(board().remainingCharacterCount, 0);
    EXPECT_FALSE(Cell("r0c0").withCharacter);
    EXPECT_FALSE(Cell("r0c1").withCharacter);
}

TEST_F(WinTest, EveryResolutionSchedulesItsOwnTest) {
    LoadBoard("VariousObjects", {"R R B B G G"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    RunSeconds(0.5);
    Resolve({"r0c2", "r0c3"}, GridDirection::Right);
    RunSeconds(0.5);
    EXPECT_EQ(Completions(), 0) << "the first test found two figures left";
    RunSeconds(0.2);
    Resolve({"r0c4", "r0c5"}, GridDirection::Right);
    // The second move's test, half a second later, finds the board empty; the third's finds
    // the session already over.
    RunSeconds(0.3 - 1.0 / 60);
    EXPECT_EQ(Completions(), 0);
    Frames(1);
    EXPECT_EQ(Completions(), 1);
    RunSeconds(1);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(WinTest, ATestAfterAnUndoFindsFiguresAndWaits) {
    LoadBoard("VariousObjects", {"R R"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    RunSeconds(0.5);
    game().ButtonBackPressed();
    RunSeconds(1);
    EXPECT_EQ(Completions(), 0);
    EXPECT_TRUE(board().isGameStarted);
    EXPECT_EQ(board().remainingCharacterCount, 2);
}

TEST_F(WinTest, EveryBombCountsEveryMoveAndAFigureThatLeavesTakesItsBombAlong) {
    LoadBoard("VariousObjects", {"R R Bb2 B Gb3 G"});
    BombControl& carried = *Figure("r0c2").Bomb;
    BombControl& other = *Figure("r0c4").Bomb;
    ASSERT_EQ(board().Bombs.size(), 2u);
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    EXPECT_EQ(carried.totalStep, 1);
    EXPECT_EQ(other.totalStep, 2);
    Resolve({"r0c2", "r0c3"}, GridDirection::Right);
    EXPECT_FALSE(carried.isActivated);
    EXPECT_FALSE(carried.BombObj->activeSelf());
    EXPECT_EQ(carried.totalStep, 0);
    EXPECT_FALSE(carried.isExploded) << "its figure took it off the board";
    EXPECT_EQ(other.totalStep, 1);
    EXPECT_TRUE(board().isGameStarted);

    // Undo gives every bomb its move back and shows the carried one again.
    game().ButtonBackPressed();
    EXPECT_TRUE(carried.isActivated);
    EXPECT_TRUE(carried.BombObj->activeSelf());
    EXPECT_EQ(carried.totalStep, 1);
    EXPECT_EQ(other.totalStep, 2);
    EXPECT_EQ(carried.currentNumText->text, "1");
}

// A resolution always ends by reopening the board, counting the bombs and scheduling its test,
// even when the group is empty (a stray call through the method table).
TEST_F(WinTest, AnEmptyGroupStillReopensTheBoard) {
    LoadBoard("VariousObjects", {"R R Bb3"});
    board().GroupedAction();
    EXPECT_FALSE(board().isInExecution);
    EXPECT_TRUE(board().IsInvoking("CheckGameWin"));
    EXPECT_EQ(Figure("r0c2").Bomb->totalStep, 2);
    Script("down r0c0\ndrag r0c1\nup\n");
    EXPECT_EQ(board().remainingCharacterCount, 1) << "the board still takes touches";
    game().ButtonBackPressed();
    game().ButtonBackPressed();
    EXPECT_EQ(board().remainingCharacterCount, 3);
    EXPECT_EQ(Figure("r0c2").Bomb->totalStep, 3);
}

// A selected cell without a figure is a fault of the level data: reported before anything of the
// move is made, so the board keeps working.
TEST_F(WinTest, ACellWithoutItsFigureIsReportedAndTheSelectionDropped) {
    LoadBoard("VariousObjects", {"R R B"});
    Select({"r0c0", "r0c1"}, GridDirection::Right);
    Cell("r0c1").currentCharacter = nullptr;
    const size_t mark = Log::Lines().size();
    board().GroupedAction();
    EXPECT_TRUE(Log::Contains(
        "Cell 'r0c1' claims a figure it does not hold; the selection is dropped", mark));
    EXPECT_FALSE(board().isInExecution);
    EXPECT_TRUE(board().CompletedSteps.empty());
    EXPECT_EQ(board().remainingCharacterCount, 3);
    EXPECT_TRUE(Cell("r0c0").withCharacter);
    // As after a reset: nothing selected, nothing highlighted.
    EXPECT_FALSE(board().isSelectedFirstGrid);
    EXPECT_TRUE(board().selectedGrids.empty());
    EXPECT_FALSE(Figure("r0c0").isSelected);
    Log::Clear();  // the one error line was the point
}

// A bomb that reaches zero on the board ends the session: the move's win test is not scheduled,
// so the last group does not complete it. On a button board only the first figure of a group
// has left when the bombs count.
struct BombCase {
    const char* family;
    const char* row;  // the bomb at 1 rides on one figure of the group
    const char* carrier;
    bool explodes;
};

class BombInGroupTest : public WinTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombInGroupTest, ABombAtOneInTheGroup) {
    LoadBoard(GetParam().family, {GetParam().row});
    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    BombControl& bomb = *Figure(GetParam().carrier).Bomb;
    EXPECT_EQ(bomb.isExploded, GetParam().explodes);
    EXPECT_EQ(board().isGameStarted, !GetParam().explodes);
    EXPECT_EQ(board().IsInvoking("CheckGameWin"), !GetParam().explodes);
    RunSeconds(1.5);
    EXPECT_EQ(Completions(), GetParam().explodes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Families, BombInGroupTest,
    ::testing::Values(BombCase{"VariousObjects", "R Rb1 R", "r0c1", false},
                      BombCase{"Cubeman", "R Rb1 R", "r0c1", false},
                      // The scissors set out for the first cell before the count: saved.
                      BombCase{"Button", "Rb1 R R", "r0c0", false},
                      // A later figure is still on the board when the bombs count.
                      BombCase{"Button", "R Rb1 R", "r0c1", true},
                      BombCase{"Button", "R R Rb1", "r0c2", true}),
    [](const auto& param) { return std::string(param.param.family) + "_" + param.param.carrier; });

}  // namespace
}  // namespace ph::test
