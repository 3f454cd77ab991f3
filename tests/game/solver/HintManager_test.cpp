#include "game/solver/HintManager.h"

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/solver/BoardSolver.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// Level 17's second session: 7 x 7 cube people with two keys, the board whose search is the
// longest of the shipped levels.
const std::vector<std::string> kLarge = {
    "P Y Y B R Y G",   "P Y R G R Y P",  "P G R P R G P", "G G . Bc . G G",
    "B R G P Bk R Bk", ". R R G P Rc .", "Y . G R G . Y",
};

class HintTest : public LevelTest {
  protected:
    HintManager& hints() { return *FindObjectOfType<HintManager>(); }
};

// The search is spread over frames, a fixed number of positions a frame; the pair it shows is a
// move of a solution: made on the board, what is left can still be cleared.
TEST_F(HintTest, SearchSpreadOverFramesShowsAMoveOfASolution) {
    LoadBoard("Cubeman", kLarge);
    HintManager& h = hints();
    h.ShowHint();  // asked before the search has ended: shown when it does
    int frames = 0;
    while (!h.isHintShown && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(h.isHintShown);
    EXPECT_GT(h.lastSearchFrames, 1);
    EXPECT_LE(h.lastSearchPositions, h.searchBudget * h.lastSearchFrames);
    ASSERT_TRUE(h.hintFrom && h.hintTo);

    RuleBoard live = RuleBoardFromLive(board());
    BoardSolver solver(live);
    auto after = solver.Play(solver.Start(), {live.Find(h.hintFrom->gameObject().name),
                                              live.Find(h.hintTo->gameObject().name)});
    ASSERT_TRUE(after);
    BoardSearch rest(live, *after);
    rest.Run();
    EXPECT_EQ(rest.verdict(), SolveVerdict::Solvable);
}

// A board that cannot be cleared says so once the search has ended, and stops saying so when a
// move is taken back.
TEST_F(HintTest, DeadEndShowsAndGoes) {
    LoadBoard("VariousObjects", {"R R R", ". R ."});
    HintManager& h = hints();
    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    Frames(3);
    EXPECT_TRUE(h.isStuck);
    EXPECT_TRUE(h.noMovesMessage->activeSelf());
    board().Back();
    Frames(3);
    EXPECT_FALSE(h.isStuck);
    EXPECT_FALSE(h.noMovesMessage->activeSelf());
}

}  // namespace
}  // namespace ph::test
