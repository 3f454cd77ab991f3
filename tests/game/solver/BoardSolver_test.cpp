#include "game/solver/BoardSolver.h"

#include <gtest/gtest.h>

#include "game/board/BoardNotation.h"

namespace ph {
namespace {

RuleBoard Board(const std::vector<std::string>& rows,
                CharacterType family = CharacterType::VariousObjects, float spacing = 1) {
    std::string error;
    auto layout = ParseBoard(rows, error);
    EXPECT_TRUE(layout) << error;
    return RuleBoardFromLayout(*layout, spacing, family);
}

struct Solved {
    SolveVerdict verdict;
    int moves;
    std::vector<SolverMove> solution;
};

Solved Solve(const RuleBoard& b) {
    BoardSearch search(b);
    search.Run();
    return {search.verdict(), int(search.solution().size()), search.solution()};
}

// The cells of a move, as names, start first.
std::vector<std::string> Group(const BoardSolver& solver, const BoardState& s, SolverMove m) {
    std::vector<int> cells;
    solver.Play(s, m, &cells);
    std::vector<std::string> names;
    for (int c : cells)
        names.push_back(solver.board().cells[size_t(c)].name);
    return names;
}

SolverMove Move(const RuleBoard& b, const std::string& from, const std::string& to) {
    return {b.Find(from), b.Find(to)};
}

// Plays a solution through and checks that it clears the board.
void ExpectClears(const RuleBoard& b, const std::vector<SolverMove>& moves) {
    BoardSolver solver(b);
    BoardState s = solver.Start();
    for (const SolverMove& m : moves) {
        auto next = solver.Play(s, m);
        ASSERT_TRUE(next) << "move " << m.from << "->" << m.to << " is not open";
        s = *next;
    }
    EXPECT_TRUE(solver.Won(s));
}

TEST(BoardSolver, KnownAnswers) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CharacterType family;
        SolveVerdict verdict;
        int least;
    };
    const CharacterType V = CharacterType::VariousObjects, Bt = CharacterType::Button;
    const Case cases[] = {
        {"a pair", {"R R"}, V, SolveVerdict::Solvable, 1},
        {"empty cells are passed over", {"R . . R"}, V, SolveVerdict::Solvable, 1},
        {"a lone figure", {"R R R . B"}, V, SolveVerdict::Unsolvable, 0},
        {"a stone ends the line", {"R # R"}, V, SolveVerdict::Unsolvable, 0},
        {"diagonals need spacing 1", {"R .", ". R"}, V, SolveVerdict::Solvable, 1},
        {"a rainbow joins any colour", {"*B R R"}, V, SolveVerdict::Solvable, 1},
        {"two rainbows never group", {"* *"}, V, SolveVerdict::Unsolvable, 0},
        {"the longest line is one move", {"G G G G G"}, V, SolveVerdict::Solvable, 1},
        {"the least moves, not the first found",
         {"R R R", "R . R", "R R R"},
         V,
         SolveVerdict::Solvable,
         3},
        {"a cage with no key never opens", {"R Rc"}, V, SolveVerdict::Unsolvable, 0},
        {"a bomb with one move on a pair", {"Rb1 R"}, V, SolveVerdict::Solvable, 1},
        {"a bomb out of reach in time", {"R B B Rb1"}, V, SolveVerdict::Unsolvable, 0},
        {"a bomb with time to spare", {"R B B Rb2"}, V, SolveVerdict::Solvable, 2},
        {"button boards follow the same lines", {"R . R", "B B B"}, Bt, SolveVerdict::Solvable, 2},
    };
    for (const Case& c : cases) {
        Solved s = Solve(Board(c.rows, c.family));
        EXPECT_EQ(s.verdict, c.verdict) << c.what;
        if (c.verdict == SolveVerdict::Solvable) {
            EXPECT_EQ(s.moves, c.least) << c.what;
            ExpectClears(Board(c.rows, c.family), s.solution);
        }
    }
}

TEST(BoardSolver, LinesEndWhereTheGameEndsThem) {
    RuleBoard b = Board({"R B R"});
    BoardSolver solver(b);
    EXPECT_FALSE(solver.Play(solver.Start(), Move(b, "r0c0", "r0c2")));
    // Spacing other than 1 has no diagonal lines.
    EXPECT_EQ(Solve(Board({"R .", ". R"}, CharacterType::VariousObjects, 1.2f)).verdict,
              SolveVerdict::Unsolvable);
    // A hole in the board ends a line as the board's edge does.
    EXPECT_EQ(Solve(Board({"R _ R"})).verdict, SolveVerdict::Unsolvable);
}

TEST(BoardSolver, GreedyMoveLoses) {
    // The whole top row is the biggest group, and leaves r1c1 with no partner.
    RuleBoard b = Board({"R R R", ". R ."});
    BoardSolver solver(b);
    auto greedy = solver.Play(solver.Start(), Move(b, "r0c0", "r0c2"));
    ASSERT_TRUE(greedy);
    BoardSearch after(b, *greedy);
    after.Run();
    EXPECT_EQ(after.verdict(), SolveVerdict::Unsolvable);
    Solved s = Solve(b);
    EXPECT_EQ(s.verdict, SolveVerdict::Solvable);
    EXPECT_EQ(s.moves, 2);
    EXPECT_EQ(solver.Start().figures, BoardSolver(b).Start().figures);
    EXPECT_LT(Group(solver, solver.Start(), s.solution[0]).size(), 3u);
}

TEST(BoardSolver, LevelOneTrap) {
    // Level 1's second session: grouping r3c2-r3c4 first leaves the key's figure and the caged
    // one on no common line.
    RuleBoard b = Board({"B Y . Y B", ". *P P . .", "G . G . Rk", ". Rc R . R", "A . Ab7 . ."});
    BoardSearch whole(b);
    whole.Run();
    EXPECT_EQ(whole.verdict(), SolveVerdict::Solvable);
    BoardSolver solver(b);
    auto trapped = solver.Play(solver.Start(), Move(b, "r3c2", "r3c4"));
    ASSERT_TRUE(trapped);
    BoardSearch after(b, *trapped);
    after.Run();
    EXPECT_EQ(after.verdict(), SolveVerdict::Unsolvable);
}

TEST(BoardSolver, BombForcesTheOrder) {
    // The bomb explodes on the first move that does not take its figure.
    RuleBoard b = Board({"B B .", "R . Rb1"});
    BoardSolver solver(b);
    bool exploded = false;
    EXPECT_FALSE(solver.Play(solver.Start(), Move(b, "r0c0", "r0c1"), nullptr, &exploded));
    EXPECT_TRUE(exploded);
    Solved s = Solve(b);
    ASSERT_EQ(s.verdict, SolveVerdict::Solvable);
    ASSERT_EQ(s.moves, 2);
    EXPECT_EQ(b.cells[size_t(s.solution[0].from)].name.substr(0, 2), "r1");
    // With two moves' time the blue pair may go first.
    b = Board({"B B .", "R . Rb2"});
    EXPECT_TRUE(BoardSolver(b).Play(BoardSolver(b).Start(), Move(b, "r0c0", "r0c1")));
}

TEST(BoardSolver, KeyMustGoFirst) {
    // Only the whole red row carries the key away and leaves no red alone; the blue line stops
    // at the closed cage until then.
    RuleBoard b = Board({"R Rk R", "Bc . B"});
    BoardSolver solver(b);
    EXPECT_FALSE(solver.Play(solver.Start(), Move(b, "r1c2", "r1c0")));
    Solved s = Solve(b);
    ASSERT_EQ(s.verdict, SolveVerdict::Solvable);
    ASSERT_EQ(s.moves, 2);
    EXPECT_EQ(Group(solver, solver.Start(), s.solution[0]).size(), 3u);
    auto opened = solver.Play(solver.Start(), Move(b, "r0c0", "r0c2"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(solver.Play(*opened, Move(b, "r1c2", "r1c0")));
}

TEST(BoardSolver, ScissorsOrderMattersOnButtonBoards) {
    // The scissors cut the first figure before the bombs count: on a button board the bomb's
    // figure must start the line; on the other boards either end will do.
    const std::vector<std::string> rows = {"Rb1 R", "B   B"};
    RuleBoard button = Board(rows, CharacterType::Button);
    RuleBoard objects = Board(rows, CharacterType::VariousObjects);
    BoardSolver onButton(button), onObjects(objects);
    bool exploded = false;
    EXPECT_FALSE(onButton.Play(onButton.Start(), Move(button, "r0c1", "r0c0"), nullptr, &exploded));
    EXPECT_TRUE(exploded);
    EXPECT_TRUE(onButton.Play(onButton.Start(), Move(button, "r0c0", "r0c1")));
    EXPECT_TRUE(onObjects.Play(onObjects.Start(), Move(objects, "r0c1", "r0c0")));
    Solved s = Solve(button);
    ASSERT_EQ(s.verdict, SolveVerdict::Solvable);
    EXPECT_EQ(s.solution[0], Move(button, "r0c0", "r0c1"));
}

TEST(BoardSolver, RainbowColoursFollowTheWalk) {
    // A rainbow start takes the colour of a figure beside it; with an empty cell between, the
    // figures after the first must match the colour it had before.
    RuleBoard b = Board({"*R . B B"});
    BoardSolver solver(b);
    EXPECT_EQ(Group(solver, solver.Start(), Move(b, "r0c0", "r0c3")).size(), 0u);
    EXPECT_EQ(Group(solver, solver.Start(), Move(b, "r0c0", "r0c2")).size(), 2u);
    b = Board({"*B . B B"});
    BoardSolver blue(b);
    EXPECT_EQ(Group(blue, blue.Start(), Move(b, "r0c0", "r0c3")).size(), 3u);
    // A rainbow in the middle of a line takes the colour before it, and passes it on.
    b = Board({"G *R G"});
    BoardSolver middle(b);
    BoardState s = middle.Start();
    EXPECT_EQ(Group(middle, s, Move(b, "r0c0", "r0c2")).size(), 3u);
}

TEST(BoardSolver, TooLargeBoardsAreRefused) {
    std::vector<std::string> rows(9, "R R R R R R R R R");
    BoardSearch search(Board(rows));
    EXPECT_TRUE(search.done());
    EXPECT_EQ(search.verdict(), SolveVerdict::Undecided);
    EXPECT_NE(search.solver().error().find("81 cells"), std::string::npos);
}

}  // namespace
}  // namespace ph
