/*
 * Builds a board from empty options, renders it and expects more than twenty distinct colours,
 * which a blank picture would fail.
 */
#include "BoardScene.h"
#include "PixelTest.h"

namespace ph::test {
namespace {

class BoardRenderTest : public PixelTest {};

TEST_F(BoardRenderTest, CubePeopleBoard) {
    BoardScene board = BuildBoard({});
    Picture p = Render();
    p.Dump("board_cubepeople");
    EXPECT_GT(p.DistinctColors(), 20);
}

}  // namespace
}  // namespace ph::test
