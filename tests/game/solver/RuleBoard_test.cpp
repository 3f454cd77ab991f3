#include "game/solver/RuleBoard.h"

#include "game/board/GridManager.h"
#include "game/solver/BoardSolver.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class RuleBoardTest : public LevelTest {
  protected:
    // The board the notation makes, next to the one the game made of the same rows.
    void ExpectSameBoard(const std::string& family, const std::vector<std::string>& rows,
                         float spacing = 1) {
        LoadBoard(family, rows, spacing);
        std::string error;
        auto layout = ParseBoard(rows, error);
        ASSERT_TRUE(layout) << error;
        RuleBoard want = RuleBoardFromLayout(
            *layout, spacing,
            static_cast<CharacterType>(*EnumInfoFor<CharacterType>().ValueOf(family)));
        RuleBoard got = RuleBoardFromLive(board());
        EXPECT_EQ(got.family, want.family);
        EXPECT_EQ(got.gridWidth, want.gridWidth);
        ASSERT_EQ(got.cells.size(), want.cells.size());
        for (size_t i = 0; i < want.cells.size(); ++i) {
            const RuleCell &g = got.cells[i], &w = want.cells[i];
            SCOPED_TRACE(w.name);
            EXPECT_EQ(g.name, w.name);
            EXPECT_EQ(g.link, w.link);
            EXPECT_EQ(g.groupable, w.groupable);
            EXPECT_EQ(g.figure, w.figure);
            EXPECT_EQ(g.rainbow, w.rainbow);
            EXPECT_EQ(g.color, w.color);
            EXPECT_EQ(g.stone, w.stone);
            EXPECT_EQ(g.caged, w.caged);
            EXPECT_EQ(g.opensCage, w.opensCage);
            EXPECT_EQ(g.keyOf, w.keyOf);
            EXPECT_EQ(g.bombSteps, w.bombSteps);
        }
    }
};

// The solver's board is the game's: the same links, lines and groupable lists, the same keys
// opening the same cages, on every spacing and with holes, stones, rainbows and bombs.
TEST_F(RuleBoardTest, NotationAndGameAgree) {
    ExpectSameBoard("VariousObjects",
                    {"B Y . Y B", ". *P P . .", "G . G . Rk", ". Rc R . R", "A . Ab7 . ."});
    ExpectSameBoard("Button", {"R _ #a #a", "Gk . B .", "Gc Bk Rc Bb3", "_ *G Bc R"});
    ExpectSameBoard("Cubeman", {"R . R", "B # B", "Rk R Rc"}, 1.2f);
}

// What the game's cells hold after play is what the solver reads: figures gone, the cage opened
// by the key that left, the bombs one move further.
TEST_F(RuleBoardTest, LiveBoardFollowsPlay) {
    LoadBoard("VariousObjects", {"Rk R .", "Bc B Bb4"});
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    RuleBoard b = RuleBoardFromLive(board());
    EXPECT_FALSE(b.cells[size_t(b.Find("r0c0"))].figure);
    EXPECT_FALSE(b.cells[size_t(b.Find("r1c0"))].caged);
    EXPECT_EQ(b.cells[size_t(b.Find("r1c2"))].bombSteps, 3);
    BoardSearch search(b);
    search.Run();
    EXPECT_EQ(search.verdict(), SolveVerdict::Solvable);
    EXPECT_EQ(search.solution().size(), 1u);
}

}  // namespace
}  // namespace ph::test
