// The cell model: neighbour links from rounded distances, the eight lines, the groupable lists,
// and the hint tint. Boards are built in code where the exact geometry matters.
#include "game/board/GridControl.h"
#include "game/board/BoardRules.h"

#include <limits>
#include <random>

#include "game/board/BoardIndex.h"

#include "tests/game/board/BoardFixture.h"

namespace ph::test {
namespace {

using CellNeighbourhood = CodeBoard;

// The names of the links that are set, in declaration order.
std::vector<std::string> SetLinks(GridControl& cell) {
    static const char* names[8] = {"forward",     "backward",     "left",         "right",
                                   "forwardLeft", "forwardRight", "backwardLeft", "backwardRight"};
    std::vector<std::string> set;
    for (int i = 0; i < 8; ++i)
        if (*cell.LinkFor(kLinkOrder[i])) set.push_back(names[i]);
    return set;
}

// One other cell placed around a cell at the origin: which of the origin's links it becomes.
TEST_F(CellNeighbourhood, OneOtherCellBecomesTheLinkItsPlaceGives) {
    struct Case {
        Vector3 other;
        float width;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {{0, 0, 1}, 1, {"forward"}},
        {{0, 0, -1}, 1, {"backward"}},
        {{-1, 0, 0}, 1, {"left"}},
        {{1, 0, 0}, 1, {"right"}},
        {{-1, 0, 1}, 1, {"forwardLeft"}},
        {{1, 0, 1}, 1, {"forwardRight"}},
        {{-1, 0, -1}, 1, {"backwardLeft"}},
        {{1, 0, -1}, 1, {"backwardRight"}},
        // Any z difference at all makes a straight neighbour forward or backward.
        {{1, 0, 1e-4f}, 1, {"forward"}},
        {{-1, 0, -1e-6f}, 1, {"backward"}},
        {{0.70710677f, 0, 0.70710677f}, 1, {"forward"}},
        // Right above, or 1.41 away at equal z: the distance fits, no direction does.
        {{0, 1, 0}, 1, {}},
        {{1.41f, 0, 0}, 1, {}},
        // The distance is rounded to hundredths, halfway to even: 100.5 -> 100 is a neighbour,
        // 101.5 -> 102 is not.
        {{1.005f, 0, 0}, 1, {"right"}},
        {{1.015f, 0, 0}, 1, {}},
        {{1.0049f, 0, 0}, 1, {"right"}},
        {{1.0051f, 0, 0}, 1, {}},
        // Diagonals are 1.41 whatever the spacing: none at 1.2 (1.70), and at 0.705 the diagonal
        // 1.41 is exactly 2 x the spacing and so never examined; at 0.71 it is found.
        {{1.2f, 0, 1.2f}, 1.2f, {}},
        {{1.2f, 0, 0}, 1.2f, {"right"}},
        {{1, 0, 1}, 0.705f, {}},
        {{1, 0, 1}, 0.71f, {"forwardRight"}},
        // Two spacings away is too far, even when the spacing makes that 2.
        {{2, 0, 0}, 1, {}},
        {{0, 0, 2.4f}, 1.2f, {}},
    };
    // The rounding cases rest on these float products being exact halves.
    ASSERT_EQ(math::Distance({}, {1.005f, 0, 0}) * 100.0f, 100.5f);
    ASSERT_EQ(math::Distance({}, {1.015f, 0, 0}) * 100.0f, 101.5f);
    ASSERT_EQ(2 * 0.705f, 1.41f);
    for (const Case& c : cases) {
        SetUp();
        GridControl* own = Cell("own", {0, 0, 0});
        GridControl* other = Cell("other", c.other);
        Activate(c.width);
        SCOPED_TRACE(::testing::Message() << "other at (" << c.other.x << ", " << c.other.y << ", "
                                          << c.other.z << "), spacing " << c.width);
        EXPECT_EQ(SetLinks(*own), c.links);
        EXPECT_EQ(own->nearByGrids.size(), c.links.size());
        if (!c.links.empty()) {
            EXPECT_EQ(own->nearByGrids[0].get(), other);
        }
        TearDown();
    }
}

TEST_F(CellNeighbourhood, CellsAtOnePlaceAreNeverNeighboursAndTheLaterMatchWins) {
    GridControl* a = Cell("a", {0, 0, 0});
    GridControl* b = Cell("b", {0, 0, 0});
    GridControl* c = Cell("c", {1, 0, 0});
    Activate();
    EXPECT_EQ(Names(a->nearByGrids), (std::vector<std::string>{"c"}));
    EXPECT_EQ(Names(b->nearByGrids), (std::vector<std::string>{"c"}));
    // Both a and b are c's left neighbour; b comes later in the list and overwrites a.
    EXPECT_EQ(c->leftGrid.get(), b);
    EXPECT_EQ(Names(c->leftGrid_line), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Names(a->groupableGrids), (std::vector<std::string>{"c"}));
}

TEST_F(CellNeighbourhood, SpacingOneHasDiagonalsAndOtherSpacingsDoNot) {
    const struct {
        float spacing;
        size_t middleNeighbours;
        size_t cornerNeighbours;
    } cases[] = {{1, 8, 3}, {1.2f, 4, 2}, {0.8f, 4, 2}, {2, 4, 2}};
    for (const auto& c : cases) {
        SetUp();
        std::vector<GridControl*> cells = Block(3, 3, c.spacing);
        Activate(c.spacing);
        SCOPED_TRACE(::testing::Message() << "spacing " << c.spacing);
        EXPECT_EQ(cells[4]->nearByGrids.size(), c.middleNeighbours);
        EXPECT_EQ(cells[0]->nearByGrids.size(), c.cornerNeighbours);
        EXPECT_EQ(cells[4]->forwardRightGrid_line.empty(), c.middleNeighbours == 4);
        EXPECT_EQ(cells[4]->rightGrid_line.size(), 1u);
        TearDown();
    }
}

// The lists are computed once, from the colours at activation, and only LevelGenSetting empties
// them so that they can be computed again.
TEST_F(CellNeighbourhood, GroupableListsKeepTheColoursOfActivation) {
    std::vector<GridControl*> cells = Block(1, 3, 1);
    cells[1]->characterColor = CharacterColor::Blue;
    cells[2]->withCharacter = false;  // a cell without a figure still counts by its colour
    Activate();
    EXPECT_EQ(Names(cells[0]->groupableGrids), (std::vector<std::string>{"r0c2"}));
    ASSERT_EQ(cells[0]->groundableStructs.size(), 1u);
    EXPECT_EQ(cells[0]->groundableStructs[0].direction, GridDirection::Right);

    cells[1]->characterColor = CharacterColor::Red;
    EXPECT_EQ(cells[0]->groupableGrids.size(), 1u);

    for (GridControl* c : cells)
        c->LevelGenSetting();
    EXPECT_TRUE(cells[0]->nearByGrids.empty());
    EXPECT_FALSE(cells[0]->rightGrid);
    EXPECT_TRUE(cells[0]->rightGrid_line.empty());
    EXPECT_TRUE(cells[0]->groupableGrids.empty());
    EXPECT_TRUE(cells[0]->groundableStructs.empty());
    EXPECT_EQ(cells[0]->gridManager.get(), board);
    for (GridControl* c : cells)
        c->GetNearbyGrid();
    for (GridControl* c : cells) {
        c->GetNearByInLine();
        c->GetGroupable();
    }
    EXPECT_EQ(Names(cells[0]->groupableGrids), (std::vector<std::string>{"r0c1", "r0c2"}));
}

// The direction of a groupable cell is the first line that holds it, in the order forward,
// backward, the forward diagonals, left, right, the backward diagonals.
TEST_F(CellNeighbourhood, GroupableDirectionsFollowTheLineOrder) {
    std::vector<GridControl*> cells = Block(3, 3, 1);
    cells[4]->isRainbow = true;
    Activate();
    std::vector<std::pair<std::string, GridDirection>> got;
    for (const GroundableDic& g : cells[4]->groundableStructs)
        got.emplace_back(g.grid->gameObject().name, g.direction);
    const std::vector<std::pair<std::string, GridDirection>> want = {
        {"r0c0", GridDirection::ForwardLeft},  {"r0c1", GridDirection::Forward},
        {"r0c2", GridDirection::ForwardRight}, {"r1c0", GridDirection::Left},
        {"r1c2", GridDirection::Right},        {"r2c0", GridDirection::BackwardLeft},
        {"r2c1", GridDirection::Backward},     {"r2c2", GridDirection::BackwardRight},
    };
    EXPECT_EQ(got, want);
}

// ---- Hint tint (the real cell template and its own material) ------------------------------

using CellHintTint = PlayedBoard;

TEST_F(CellHintTint, TheStartCellsLinesAreTintedWhileASelectionIsUnderWay) {
    LoadBoard("R B .\n. . Y");
    GridControl& start = CellNamed("r0c0");
    const Color original = start.orignalColor;
    const Color hint = start.possibleColor;
    ASSERT_NE(original, hint);
    auto colours = [] {
        std::vector<Color> c;
        for (const char* n : {"r0c0", "r0c1", "r0c2", "r1c0", "r1c1", "r1c2"})
            c.push_back(CellNamed(n).currentMat->color);
        return c;
    };
    // Every cell of the start's lines, whatever it holds; not the start, not r1c2 (off-line).
    Play("down r0c0");
    EXPECT_EQ(colours(), (std::vector<Color>{original, hint, hint, hint, hint, original}));
    // Each cell has its own material: tinting one never tints another.
    EXPECT_NE(CellNamed("r0c1").currentMat, CellNamed("r1c2").currentMat);
    Play("up r0c0\ntap r0c0");
    EXPECT_EQ(colours(), std::vector<Color>(6, original));

    // Off with the scene setting.
    Play("set GridManager.withPossibleGridsTips false\ndown r0c0");
    EXPECT_EQ(colours(), std::vector<Color>(6, original));
}

TEST_F(CellHintTint, AResolvedGroupTakesTheTintAway) {
    LoadBoard("R R R");
    Play("down r0c0\ndrag r0c2");
    EXPECT_EQ(CellNamed("r0c1").currentMat->color, CellNamed("r0c1").possibleColor);
    Play("up r0c2");
    for (const char* n : {"r0c0", "r0c1", "r0c2"})
        EXPECT_EQ(CellNamed(n).currentMat->color, CellNamed(n).orignalColor) << n;
}

// Taking over a session looks only at the cells near each cell and on its lines. On boards with
// holes, uneven spacing, cells nudged off the grid and some stacked on one another, every link,
// line and groupable list comes out as a scan of every cell against every other gives it.
TEST_F(CellNeighbourhood, IndexedTakeOverMatchesAScanOfEveryCell) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> nudge(-0.004f, 0.004f);
    for (float width : {1.0f, 1.2f, 0.71f}) {
        SCOPED_TRACE("width " + std::to_string(width));
        Engine::Get().Reset();
        GameObject::Create("Game")->AddComponent<GameManager>();
        board = GameObject::Create("Board")->AddComponent<GridManager>();
        session = GameObject::Create("Session");
        std::vector<GridControl*> cells;
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 14; ++c) {
                if (rng() % 5 == 0) continue;  // a hole
                Vector3 at{float(c) * width + nudge(rng), 0, float(r) * width + nudge(rng)};
                if (rng() % 25 == 0) at.y = width;  // one above another
                cells.push_back(Cell("c" + std::to_string(cells.size()), at,
                                     static_cast<CharacterColor>(rng() % 6), rng() % 9 == 0));
                if (rng() % 30 == 0) Cell("twin" + std::to_string(cells.size()), at);
            }
        Activate(width);

        // The reference: every cell against every other, as one bucket holds them all.
        std::vector<std::vector<std::string>> links, lines, groupable;
        for (const auto& ref : board->Grids) {
            GridControl& cell = *ref;
            std::vector<std::string> mine;
            for (GridDirection d : kLinkOrder) {
                mine.push_back(*cell.LinkFor(d) ? (*cell.LinkFor(d))->gameObject().name : "-");
                lines.push_back(Names(*cell.LineFor(d)));
            }
            links.push_back(mine);
            groupable.push_back(Names(cell.groupableGrids));
        }
        for (const auto& ref : board->Grids)
            ref->LevelGenSetting();
        BoardIndex everything(board->Grids, std::numeric_limits<float>::infinity());
        for (const auto& ref : board->Grids)
            ref->GetNearbyGridFrom(everything);
        size_t at = 0, lineAt = 0;
        for (const auto& ref : board->Grids) {
            GridControl& cell = *ref;
            cell.GetNearByInLine();
            // Groupable: each cell of the board, in board order, that lies on a line.
            std::vector<std::string> want;
            for (const auto& other : board->Grids) {
                if (other.get() == &cell) continue;
                if (!cell.isRainbow && !other->isRainbow &&
                    other->characterColor != cell.characterColor)
                    continue;
                for (GridDirection d : kLinkOrder) {
                    const auto& line = *cell.LineFor(d);
                    if (std::find(line.begin(), line.end(), other) == line.end()) continue;
                    want.push_back(other->gameObject().name);
                    break;
                }
            }
            EXPECT_EQ(groupable[at], want) << cell.gameObject().name;
            std::vector<std::string> mine;
            for (GridDirection d : kLinkOrder) {
                mine.push_back(*cell.LinkFor(d) ? (*cell.LinkFor(d))->gameObject().name : "-");
                EXPECT_EQ(lines[lineAt++], Names(*cell.LineFor(d))) << cell.gameObject().name;
            }
            EXPECT_EQ(links[at++], mine) << cell.gameObject().name;
        }
    }
}

}  // namespace
}  // namespace ph::test
