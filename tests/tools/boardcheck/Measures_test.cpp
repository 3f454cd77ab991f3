// The difficulty measures on boards small enough to reason about: what a random player and a
// careful one meet, which positions strand a figure in plain sight, the spread over colour draws
// and a search cut short.
#include "tools/boardcheck/Measures.h"

#include <gtest/gtest.h>

#include "game/board/BoardNotation.h"
#include "tools/boardcheck/Curve.h"

namespace ph {
namespace {

RuleBoard Board(const std::vector<std::string>& rows) {
    std::string error;
    auto layout = ParseBoard(rows, error);
    EXPECT_TRUE(layout) << error;
    return RuleBoardFromLayout(*layout, 1, CharacterType::VariousObjects);
}

// Three in a row: a pair from either end strands the third, the whole line clears the board.
// The random player picks one of three positions alike, so it meets one notice on average (2/3
// of the time a first notice, then half the time a second); the careful player sees the lone
// figure coming and never does.
TEST(Measures, ThreeInARowTrapTheRandomPlayerOnlyInPlainSight) {
    BoardMeasures m = MeasureBoard(Board({"R R R"}), MeasureOptions{});
    EXPECT_TRUE(m.decided);
    EXPECT_TRUE(m.clearable);
    EXPECT_EQ(m.openings, 3);
    EXPECT_EQ(m.losingOpenings, 2);
    EXPECT_NEAR(m.deadEnds, 1.0, 0.15);
    EXPECT_EQ(m.hiddenTraps, 0);
}

// A board whose traps are not all in plain sight: the careful player meets fewer of them, but
// still some.
TEST(Measures, HiddenTrapsAreTheDeadEndsACarefulPlayerStillMeets) {
    BoardMeasures m = MeasureBoard(Board({"R Y R B", "R R Y B", "B B B Y"}), MeasureOptions{});
    EXPECT_GT(m.hiddenTraps, 0.5);
    EXPECT_LT(m.hiddenTraps, m.deadEnds - 1);
}

TEST(Measures, WhatStrandsAFigureInPlainSight) {
    struct Case {
        const char* row;
        bool stranded;
    } cases[] = {
        {"R B B R", false},    // other colours between may leave
        {"R . R", false},      // an empty cell is passed over
        {"Rc Bk R B", false},  // a cage opens once its key leaves
        {"R *", false},        // a rainbow figure joins any colour
        {"R # R", true},       // a stone never leaves
        {"R _ R", true},       // nor does a missing cell join a line
        {"* *", true},         // two rainbow figures never make a group alone
        {"R R B", true},       // the blue one has nobody
    };
    for (const Case& c : cases) {
        BoardSolver solver(Board({c.row}));
        EXPECT_EQ(StrandsInPlainSight(solver, solver.Start()), c.stranded) << c.row;
    }
    // Each figure sees a partner, yet neither line can ever open: a trap not in plain sight.
    BoardSolver interlocked(Board({"R B R B"}));
    EXPECT_FALSE(StrandsInPlainSight(interlocked, interlocked.Start()));
    Clearability clear(interlocked, 1000);
    EXPECT_FALSE(clear.Clearable(interlocked.Start()));
}

// A rainbow figure beside a mystery figure takes whatever colour is drawn: every draw clears,
// some more easily than others.
TEST(Measures, EveryColourDrawIsMeasured) {
    RuleBoard board = Board({"* ?B R R", "B B Y Y"});
    auto set = MeasureSessions({{"spread", board}}, CurveOptions{});
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].randomCells, 1);
    EXPECT_EQ(set[0].draws, 6);
    EXPECT_EQ(set[0].clearableDraws, 6);
    EXPECT_LT(set[0].deadEnds.least, set[0].deadEnds.most);
}

TEST(Measures, ASearchCutShortDecidesNothing) {
    MeasureOptions options;
    options.maxPositions = 2;
    BoardMeasures m = MeasureBoard(Board({"R Y R B", "R R Y B", "B B B Y"}), options);
    EXPECT_FALSE(m.decided);
}

}  // namespace
}  // namespace ph
