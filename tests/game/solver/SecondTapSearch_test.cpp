#include "game/solver/SecondTapSearch.h"

#include <gtest/gtest.h>

#include "game/board/BoardNotation.h"

namespace ph {
namespace {

// Which second tap completes a waiting first tap: the first group of the waiting figure (in cell
// order) that leaves a board that can be cleared, or none.
TEST(SecondTapSearch, OffersTheGroupThatLeavesAClearableBoard) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* waiting;
        const char* second;  // "" for none: the waiting figure is let go
    } cases[] = {
        {"the whole line, not the neighbour that strands the third",
         {"R R R B", "G . G B"},
         "r0c0",
         "r0c2"},
        {"the middle of three starts no group that clears", {"R R R B", "G . G B"}, "r0c1", ""},
        {"over an empty cell", {"R R R B", "G . G B"}, "r1c0", "r1c2"},
        {"the last group", {"R . R"}, "r0c2", "r0c0"},
        {"another colour ends its line", {"R B R", "B . B"}, "r0c0", ""},
        {"a diagonal", {"R B", "B R"}, "r0c1", "r1c0"},
        {"a rainbow beside it: its tap passes no colour, so it is not offered",
         {"* R", "B B"},
         "r0c1",
         ""},
        {"a caged partner cannot be tapped", {"R Rc", "Yk Y"}, "r0c0", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto layout = ParseBoard(c.rows, error);
        ASSERT_TRUE(layout) << c.what << ": " << error;
        RuleBoard board = RuleBoardFromLayout(*layout, 1, CharacterType::VariousObjects);
        SecondTapSearch search(board, board.Find(c.waiting));
        int slices = 0;
        while (!search.Run(1) && ++slices < 10000) {
        }
        ASSERT_TRUE(search.done()) << c.what;
        const int second = search.secondTap();
        EXPECT_EQ(second < 0 ? std::string() : board.cells[size_t(second)].name, c.second)
            << c.what;
    }
}

}  // namespace
}  // namespace ph
