/*
 * Feeds tile rows and path strings to ParseFloor and checks both outcomes: a well-formed floor is
 * compared field by field, and a broken one must give no floor and an exact error text. Messages
 * are matched whole, so rewording one in the parser means editing its row in the tables here.
 */
#include "game/passenger/FloorNotation.h"

#include <gtest/gtest.h>

namespace ph {
namespace {

TEST(FloorNotation, DecodesTilesAndPlaces) {
    std::string error;
    auto floor =
        ParseFloor({". # .", "_ . ."},
                   {"Backward t0c0:out=Red:move:Green t1c1:in t1c2:Yellow", "Left t0c2"}, error);
    // Stops the test on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(floor) << error;
    EXPECT_EQ(floor->rows, 2);
    EXPECT_EQ(floor->cols, 3);
    // Rows and columns count from 0: the "#" of ". # ." is at (0, 1), and the "_" opening the
    // second row is at (1, 0).
    EXPECT_TRUE(floor->at(0, 1).blocked);
    EXPECT_FALSE(floor->at(1, 0).exists);
    EXPECT_TRUE(floor->at(1, 1).exists);
    ASSERT_EQ(floor->paths.size(), 2u);
    const FloorPath& p = floor->paths[0];
    EXPECT_EQ(p.direction, Direction::Backward);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_TRUE(p.points[0].output);
    EXPECT_EQ(p.points[0].outputColor, ColorType::Red);
    // One place can combine flags: in t0c0:out=Red:move:Green the gate colour and the passenger
    // colour are kept apart.
    EXPECT_TRUE(p.points[0].movable);
    EXPECT_TRUE(p.points[0].withPassenger);
    EXPECT_EQ(p.points[0].passengerColor, ColorType::Green);
    EXPECT_FALSE(p.points[0].input);
    EXPECT_TRUE(p.points[1].input);
    EXPECT_FALSE(p.points[1].withPassenger);
    EXPECT_EQ(p.points[2].row, 1);
    EXPECT_EQ(p.points[2].col, 2);
    EXPECT_EQ(p.points[2].passengerColor, ColorType::Yellow);
    EXPECT_EQ(floor->paths[1].direction, Direction::Left);
    EXPECT_EQ(FloorTileName(12, 3), "t12c3");
}

TEST(FloorNotation, RefusesBrokenFloorsWithWhereAndWhat) {
    struct Case {
        std::vector<std::string> rows, paths;
        std::string error;
    };
    // Tiles are claimed across paths, not per path: path 0 takes t0c0, so "Left t0c1 t0c0" fails
    // as path 1.
    const Case cases[] = {
        {{}, {}, "a floor needs at least one row"},
        {{". .", "."}, {}, "row 1 has 1 tiles, row 0 has 2"},
        {{". x"}, {}, "row 0, column 1: unknown tile \"x\" (. tile, # blocked tile, _ no tile)"},
        {{". ."},
         {"Up t0c0"},
         "path 0: unknown facing \"Up\" (Forward, Backward, Left, Right, None)"},
        {{". ."}, {"Forward"}, "path 0 has no places"},
        {{". ."}, {"Forward r0c0"}, "path 0: \"r0c0\" is not a tile name (t<row>c<col>)"},
        {{". ."}, {"Forward t0c2"}, "path 0: there is no tile t0c2"},
        {{". _"}, {"Forward t0c1"}, "path 0: there is no tile t0c1"},
        {{". #"}, {"Forward t0c1"}, "path 0: tile t0c1 is blocked"},
        {{". ."}, {"Forward t0c0", "Left t0c1 t0c0"}, "path 1: tile t0c0 already holds a place"},
        {{". ."},
         {"Forward t0c0:out=Pink"},
         "path 0, t0c0: unknown gate colour \"Pink\" (Blue, Red, Green, Yellow)"},
        {{". ."},
         {"Forward t0c0:fast"},
         "path 0, t0c0: unknown flag \"fast\" (in, move, out=<colour>, or a passenger colour)"},
    };
    // Floors are bounded as boards are: 100 rows of 100 tiles at most (a floor of 1000 x 1000
    // once took the content check past a minute).
    const std::string wide = [] {
        // Starting from one tile, the loop adds kMaxFloorSide more, giving 101, one over the
        // limit.
        std::string row = ".";
        for (int i = 1; i <= kMaxFloorSide; ++i)
            row += " .";
        return row;
    }();
    // The second floor is also uneven (2 tiles, then 101), so its message shows that the length
    // limit is reported ahead of the mismatch.
    const Case limits[] = {
        {std::vector<std::string>(kMaxFloorSide + 1, ". ."), {}, "a floor has at most 100 rows"},
        {{". .", wide}, {}, "row 1 has 101 tiles, more than the 100 a row may have"},
    };
    for (const Case& c : limits) {
        std::string error;
        EXPECT_FALSE(ParseFloor(c.rows, c.paths, error));
        EXPECT_EQ(error, c.error);
    }
    std::string largest;
    // Dropping the first two characters leaves 100 tiles, so this is the largest floor accepted,
    // and one without paths.
    EXPECT_TRUE(ParseFloor(std::vector<std::string>(kMaxFloorSide, wide.substr(2)), {}, largest))
        << largest;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseFloor(c.rows, c.paths, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace ph
