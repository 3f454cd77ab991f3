// Undo: the most recent group comes back to its cells, one move at a time, money kept.
#include <gtest/gtest.h>

#include "app/ScenarioTargets.h"
#include "game/board/BombControl.h"
#include "game/board/CageControl.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/board/KeyControl.h"
#include "game/characters/AppearScript.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "platform/visual/Animator.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/Material.h"
#include "platform/visual/Outline.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// Each test loads a one-row board, makes moves with Resolve or raw touch scripts, lets game time
// run and then presses the back button. A press takes the newest entry off CompletedSteps, so the
// tests read that list, remainingCharacterCount and the cells and figures themselves. ExpectHome
// is the shared check for a figure that has been put back. Checks placed straight after a press,
// with no frames between, show that the undo takes effect inside the call and not over the
// following frames.
class UndoTest : public LevelTest {
  protected:
    // The figure rests at its cell's appear point, on the board, with nothing left running.
    void ExpectHome(const std::string& cell) {
        // Figure still finds a figure that has left its cell, so the cell's own withCharacter flag
        // has to be checked as well. The zero tolerance below demands the exact appear position.
        GridControl& c = Cell(cell);
        CharacterControl& f = Figure(cell);
        EXPECT_TRUE(c.withCharacter) << cell;
        EXPECT_TRUE(f.gameObject().activeSelf()) << cell;
        EXPECT_TRUE(Near(f.transform().localPosition, c.characterAppearPos, 0)) << cell;
        EXPECT_FALSE(f.walkingSmoke->activeSelf()) << cell;
    }
};

TEST_F(UndoTest, AGroupOfThreeComesBackMidFlightAndStays) {
    LoadBoard("VariousObjects", {"R R R Bb3"});
    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    RunSeconds(1.2);  // the first landings have paid
    const int earned = money().levelEarned_Money;
    EXPECT_GT(earned, 0);
    // The bomb starts at 3 and the single move takes it to 2; the undo below must give that step
    // back.
    EXPECT_EQ(Figure("r0c3").Bomb->totalStep, 2);

    game().ButtonBackPressed();
    EXPECT_EQ(board().remainingCharacterCount, 4);
    EXPECT_TRUE(board().CompletedSteps.empty());
    EXPECT_EQ(Figure("r0c3").Bomb->totalStep, 3);
    for (const char* c : {"r0c0", "r0c1", "r0c2"}) {
        ExpectHome(c);
        ASSERT_NE(Figure(c).GetComponent<AppearScript>(), nullptr) << c;
        // This has to be read before any frame runs, because the pop-in soon grows the scale past
        // 0.2.
        EXPECT_LT(Figure(c).transform().localScale.y, 0.2f) << "pops in from nothing";
    }
    // Their jumps and walks were stopped: a while later they still stand there, fully grown,
    // and nothing more was earned.
    RunSeconds(3);
    for (const char* c : {"r0c0", "r0c1", "r0c2"}) {
        ExpectHome(c);
        EXPECT_TRUE(Near(Figure(c).transform().localScale, {1, 1, 1}, 0)) << c;
    }
    EXPECT_EQ(money().levelEarned_Money, earned);
}

TEST_F(UndoTest, TwoMovesTwoUndosAndAThirdDoesNothing) {
    LoadBoard("VariousObjects", {"R R B B G"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    RunSeconds(0.5);
    Resolve({"r0c2", "r0c3"}, GridDirection::Right);
    RunSeconds(3);
    // Taken after the first group has moved off, to prove that undoing the second move leaves it
    // where it is.
    const Vector3 away = Figure("r0c0").transform().position();

    game().ButtonBackPressed();
    ExpectHome("r0c2");
    ExpectHome("r0c3");
    EXPECT_FALSE(Cell("r0c0").withCharacter) << "the first move stays made";
    EXPECT_TRUE(Near(Figure("r0c0").transform().position(), away, 0));
    // Five figures less two pairs leaves 1; one pair back makes 3, and the next press makes 5.
    EXPECT_EQ(board().remainingCharacterCount, 3);

    game().ButtonBackPressed();
    ExpectHome("r0c0");
    ExpectHome("r0c1");
    EXPECT_EQ(board().remainingCharacterCount, 5);
    // Each pair paid 10. The green figure kept the session from completing, so no bonus is mixed
    // in.
    EXPECT_EQ(money().levelEarned_Money, 20) << "money earned stays earned";

    game().ButtonBackPressed();
    EXPECT_EQ(board().remainingCharacterCount, 5);
    EXPECT_TRUE(board().CompletedSteps.empty());
    // One frame gives work put off by the empty press a chance to show before the cells are
    // checked again.
    Frames(1);
    for (const char* c : {"r0c0", "r0c1", "r0c2", "r0c3"})
        ExpectHome(c);
}

TEST_F(UndoTest, AnUnfinishedSelectionIsDroppedFirst) {
    LoadBoard("VariousObjects", {"R R B B"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    RunSeconds(0.5);
    // There is no "up" here, so the selection stays open with its guide line drawn when the button
    // is pressed.
    Script("down r0c2\ndrag r0c3\n");
    GridManager& gm = board();
    ASSERT_EQ(gm.selectedGrids.size(), 2u);
    ASSERT_TRUE(gm.currentLine);
    // The press clears currentLine, so the object's address has to be kept beforehand.
    GameObject* line = &gm.currentLine->gameObject();
    CharacterControl& picked = Figure("r0c2");
    ASSERT_TRUE(picked.isSelected);
    const Color hint = Cell("r0c3").currentMat->color;

    game().ButtonBackPressed();
    EXPECT_FALSE(gm.isSelectedFirstGrid);
    EXPECT_FALSE(gm.startGrid);
    EXPECT_TRUE(gm.selectedGrids.empty());
    EXPECT_FALSE(gm.currentLine);
    EXPECT_FALSE(picked.isSelected);
    EXPECT_FALSE(Figure("r0c3").isSelected);
    EXPECT_EQ(picked.GetComponent<Outline>()->outlineLayer, 0);
    // This and the next check work as a pair: the colour differs from the one held during the drag
    // and equals the cell's own, which also proves that the drag had tinted the cell.
    EXPECT_NE(Cell("r0c3").currentMat->color, hint);
    EXPECT_EQ(Cell("r0c3").currentMat->color, Cell("r0c3").orignalColor);
    // The same press that drops the selection also takes back the finished move, so the count goes
    // from 2 to 4.
    ExpectHome("r0c0");
    ExpectHome("r0c1");
    EXPECT_EQ(gm.remainingCharacterCount, 4);
    // The handle is read while the line object still exists after the press; once it is destroyed,
    // only the handle can be asked about it.
    Handle lineHandle = line->handle();
    Script("up\n");
    EXPECT_EQ(ObjectTable::Resolve(lineHandle), nullptr) << "the guide line is gone";
    EXPECT_EQ(gm.CompletedSteps.size(), 0u) << "lifting the finger resolves nothing";
}

TEST_F(UndoTest, AKeyComesBackAndLocksItsCageAgain) {
    LoadBoard("Cubeman", {"R Rk Bc B"});
    KeyControl& key = *Cell("r0c1").currentKey;
    CageControl& cage = *Cell("r0c2").currentCage;
    // The key and cage checks below mean something only if this key belongs to this cage.
    ASSERT_EQ(key.relatedCage.get(), &cage);
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    EXPECT_TRUE(key.isCollected);
    EXPECT_TRUE(cage.isBroken);
    EXPECT_FALSE(Cell("r0c2").withCage) << "freed at the moment of release";
    RunSeconds(1);

    game().ButtonBackPressed();
    EXPECT_FALSE(key.isCollected);
    EXPECT_TRUE(key.keyObj->activeSelf());
    EXPECT_FALSE(cage.isBroken);
    EXPECT_TRUE(Cell("r0c2").withCage);
    EXPECT_TRUE(Figure("r0c2").withCage);
    // The newest trigger shows the pose each figure resumes: the key's carrier raises its hand and
    // the caged one calls for help.
    EXPECT_EQ(Figure("r0c1").animator->lastTriggers().back().name, "HandBomb");
    EXPECT_EQ(Figure("r0c2").animator->lastTriggers().back().name, "Help");
}

// A step whose cells are gone (a session replaced under a move) has nothing to bring back: it
// leaves the history, and the same press takes back the last move that still has its cells.
TEST_F(UndoTest, AStepOfCellsThatAreGoneLeavesTheHistory) {
    LoadBoard("VariousObjects", {"R R B B"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    RunSeconds(0.3);
    GameObject* gone = GameObject::Create("Gone");
    auto* a = gone->AddComponent<GridControl>();
    auto* b = gone->AddComponent<GridControl>();
    // Pushed on top of the real move, so the press meets this step first. Both refs are dead by
    // then, since DestroyImmediate does not wait for the end of the frame.
    board().CompletedSteps.push_back({Ref<GridControl>(a), Ref<GridControl>(b)});
    Engine::Get().DestroyImmediate(gone);

    game().ButtonBackPressed();
    EXPECT_TRUE(board().CompletedSteps.empty());
    // Two figures remained and two came back; the dead step adds nothing to the count.
    EXPECT_EQ(board().remainingCharacterCount, 4);
    ExpectHome("r0c0");
    ExpectHome("r0c1");
}

}  // namespace
}  // namespace ph::test
