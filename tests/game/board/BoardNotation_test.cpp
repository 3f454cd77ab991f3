/*
 * Checks the text notation for boards at two levels: single tokens through ParseBoardToken and
 * whole boards through ParseBoard. Both return an empty result on a fault and put the reason in
 * the error string. The tables pair input with the expected cell or the exact message, so a change
 * to the notation or its wording shows up here as a failed row.
 */
#include <gtest/gtest.h>

#include "game/board/BoardNotation.h"

namespace ph {
namespace {

TEST(BoardNotationTest, TokensDecode) {
    // The letters of a token combine: `Pkcb13` is a pink figure with a key, a cage and a bomb of
    // 13 steps. A cell with no colour letter, such as `.` or `*`, keeps Red as its default, and
    // the table checks that too.
    struct Case {
        const char* token;
        bool exists, figure, rainbow, random, stone, bomb, caged, key;
        CharacterColor color;
        int steps;
        const char* label;
        // Last and with a default, so that just the crate's row has to give it.
        bool box = false;
    };
    const Case cases[] = {
        {"_", false, false, false, false, false, false, false, false, CharacterColor::Red, 0, ""},
        {".", true, false, false, false, false, false, false, false, CharacterColor::Red, 0, ""},
        {"A", true, true, false, false, false, false, false, false, CharacterColor::Gray, 0, ""},
        {"*", true, true, true, false, false, false, false, false, CharacterColor::Red, 0, ""},
        {"*B", true, true, true, false, false, false, false, false, CharacterColor::Blue, 0, ""},
        {"?G", true, true, false, true, false, false, false, false, CharacterColor::Green, 0, ""},
        {"Bb2", true, true, false, false, false, true, false, false, CharacterColor::Blue, 2, ""},
        {"Pkcb13", true, true, false, false, false, true, true, true, CharacterColor::Pink, 13, ""},
        {"*b1", true, true, true, false, false, true, false, false, CharacterColor::Red, 1, ""},
        {"Gb2147483647", true, true, false, false, false, true, false, false, CharacterColor::Green,
         2147483647, ""},
        {"#", true, false, false, false, true, false, false, false, CharacterColor::Red, 0, ""},
        {"#x", true, false, false, false, true, false, false, false, CharacterColor::Red, 0, "x"},
        // A crate stands where there is no cell.
        {"[]", false, false, false, false, false, false, false, false, CharacterColor::Red, 0, "",
         true},
    };
    for (const Case& c : cases) {
        std::string error;
        auto cell = ParseBoardToken(c.token, error);
        // Has to stop the test on a fault, since the lines below read through the result.
        ASSERT_TRUE(cell) << c.token << ": " << error;
        EXPECT_EQ(cell->exists, c.exists) << c.token;
        EXPECT_EQ(cell->figure, c.figure) << c.token;
        EXPECT_EQ(cell->rainbow, c.rainbow) << c.token;
        EXPECT_EQ(cell->randomColor, c.random) << c.token;
        EXPECT_EQ(cell->stone, c.stone) << c.token;
        EXPECT_EQ(cell->bomb, c.bomb) << c.token;
        EXPECT_EQ(cell->caged, c.caged) << c.token;
        EXPECT_EQ(cell->key, c.key) << c.token;
        EXPECT_EQ(cell->color, c.color) << c.token;
        EXPECT_EQ(cell->bombSteps, c.steps) << c.token;
        EXPECT_EQ(cell->stoneLabel, c.label) << c.token;
        EXPECT_EQ(cell->box, c.box) << c.token;
    }
}

// A fault inside a token names its row and column, counted from 0, while a fault of the board's
// shape names the row or the board. Of the two sides of the move count, 2147483647 is accepted in
// the test above and 99999999999 is refused here.
TEST(BoardNotationTest, FaultsNameTheirPlace) {
    struct Case {
        std::vector<std::string> rows;
        const char* error;
    };
    const Case cases[] = {
        {{"R X"}, "row 0, column 1 (r0c1): unknown token \"X\""},
        {{"R [R]"}, "row 0, column 1 (r0c1): unknown token \"[R]\""},
        {{"R R", "R"}, "row 1 has 1 cells, row 0 has 2"},
        {{"Rb"}, "row 0, column 0 (r0c0): bomb mark without a move count in \"Rb\""},
        {{". Rcc"}, "row 0, column 1 (r0c1): unknown or repeated mark 'c' in \"Rcc\""},
        {{"Rz"}, "row 0, column 0 (r0c0): unknown or repeated mark 'z' in \"Rz\""},
        {{"R Rb99999999999"}, "row 0, column 1 (r0c1): bomb move count too large in \"Rb99999999999\""},
        {{"", "  "}, "a board needs at least one row"},
    };
    // A board larger than a level may have: 300 x 300, or one row too many.
    std::string wide;
    // Each pass adds one cell, giving 300 cells where a row may have 100.
    for (int c = 0; c < 300; ++c)
        wide += "R ";
    // These two sit on either side of the row limit: 100 rows must parse, 101 must not.
    const std::vector<std::string> hundredRows(100, "R R"), moreRows(101, "R R");
    // The first board breaks both limits, with 300 rows of 300 cells, and the row's width is the
    // fault reported.
    const Case large[] = {
        {std::vector<std::string>(300, wide),
         "row 0 has 300 cells, more than the 100 a row may have"},
        {moreRows, "a board has at most 100 rows"},
    };
    std::string fine;
    EXPECT_TRUE(ParseBoard(hundredRows, fine)) << fine;
    // Joins the small and the large boards into one list so that a single loop checks them alike.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(large), std::end(large));
    for (const Case& c : all) {
        std::string error;
        // The string starts empty for each case, so the message compared next comes from this
        // call.
        EXPECT_FALSE(ParseBoard(c.rows, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(BoardNotationTest, RowsAndColumnsInReadingOrder) {
    std::string error;
    // Three columns and two rows, so swapped indexes would show. Row 0 is the first string and
    // column 0 its first token, which puts `Gk` at (1, 2).
    auto b = ParseBoard({"R . B", "_ *Y Gk"}, error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->rows, 2);
    EXPECT_EQ(b->cols, 3);
    EXPECT_EQ(b->at(0, 2).color, CharacterColor::Blue);
    EXPECT_FALSE(b->at(1, 0).exists);
    EXPECT_TRUE(b->at(1, 1).rainbow);
    // A cell also carries its own position, and it has to agree with the place it is stored at.
    EXPECT_EQ(b->at(1, 2).row, 1);
    EXPECT_EQ(b->at(1, 2).col, 2);
    EXPECT_TRUE(b->at(1, 2).key);
}

}  // namespace
}  // namespace ph
