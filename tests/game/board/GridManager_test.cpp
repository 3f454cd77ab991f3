// The board controller: taking over a session, its lookups, laying out a block of cells, and the
// feedback of the touch selection (vibration and tap sound), which scripts cannot read.
#include "game/board/GridManager.h"

#include "tests/game/board/BoardFixture.h"

namespace ph::test {
namespace {

using BoardSession = CodeBoard;

// Each cell tests one rule of the takeover: inactive cells are left out, and order follows the
// hierarchy, so group, made last, is listed second.
TEST_F(BoardSession, TakesOverTheActiveCellsInHierarchyOrderAndCountsTheirFigures) {
    GridControl* a = Cell("a", {0, 0, 0});
    GridControl* b = Cell("b", {1, 0, 0});
    b->withCharacter = false;
    GridControl* hidden = Cell("hidden", {2, 0, 0});
    hidden->gameObject().SetActive(false);
    // A cell deeper in the hierarchy comes right after its parent.
    GameObject* group = GameObject::Create("group", &a->transform());
    GridControl* inner = group->AddComponent<GridControl>();
    // Added without the Cell helper, so its figure flag is set by hand. The count below is 2
    // because a and group have figures and b has none.
    inner->withCharacter = true;
    // Stale state planted before the takeover, which must empty the completed steps yet keep the
    // start cell and its selected flag.
    board->CompletedSteps.push_back({a});
    board->startGrid = b;
    board->isSelectedFirstGrid = true;
    Activate();
    EXPECT_EQ(Names(board->Grids), (std::vector<std::string>{"a", "group", "b"}));
    EXPECT_EQ(board->remainingCharacterCount, 2);
    EXPECT_TRUE(board->CompletedSteps.empty());
    EXPECT_TRUE(board->Bombs.empty());
    // The selection is left as it was.
    EXPECT_EQ(board->startGrid.get(), b);
    EXPECT_TRUE(board->isSelectedFirstGrid);

    // A null session is valid input: the board lets go of its cells and the figure count falls to
    // 0 instead of keeping the old 2.
    board->CheckNewSession(nullptr);
    EXPECT_TRUE(board->Grids.empty());
    EXPECT_EQ(board->remainingCharacterCount, 0);
}

TEST_F(BoardSession, LookupsReadTheLinksAndLinesOfADirection) {
    std::vector<GridControl*> cells = Block(1, 3, 1);
    Activate();
    GridControl* left = cells[0];
    EXPECT_EQ(board->GetSingleGridFromDirection(left, GridDirection::Right), cells[1]);
    EXPECT_EQ(board->GetSingleGridFromDirection(left, GridDirection::Left), nullptr);
    EXPECT_EQ(board->GetSingleGridFromDirection(left, GridDirection::None), nullptr);
    // A value outside the enumerators is handled like None: null comes back, so callers have to
    // check the result before using it.
    EXPECT_EQ(board->GetSingleGridFromDirection(left, static_cast<GridDirection>(42)), nullptr);
    EXPECT_EQ(Names(board->GetGridsLineFromDirection(left, GridDirection::Right)),
              (std::vector<std::string>{"r0c1", "r0c2"}));
    EXPECT_TRUE(board->GetGridsLineFromDirection(left, GridDirection::None).empty());
}

TEST_F(BoardSession, TheLineDirectionIsTheFirstLineThatHoldsTheTarget) {
    std::vector<GridControl*> cells = Block(3, 3, 1);
    Activate();
    board->currentMovingDirection = GridDirection::Left;
    // Block numbers its cells row by row, so in a 3 x 3 block index 4 is r1c1 and index 8 is r2c2,
    // one row back and one column to the right.
    board->GetNewDirection(cells[4], cells[8]);
    EXPECT_EQ(board->currentMovingDirection, GridDirection::BackwardRight);
    board->GetNewDirection(cells[4], cells[1]);
    EXPECT_EQ(board->currentMovingDirection, GridDirection::Forward);
    // Not on any line: the direction stays.
    board->GetNewDirection(cells[0], cells[5]);
    // r1c2 is one row and two columns from r0c0, which no line meets, so Forward from the call
    // before survives.
    EXPECT_EQ(board->currentMovingDirection, GridDirection::Forward);
}

TEST_F(BoardSession, SetGridLaysOutColumnsThenRowsFromOneStartValue) {
    GameObject* cellTemplate = GameObject::CreateTemplate("CellTemplate");
    cellTemplate->AddComponent<GridControl>();
    board->GridObject = cellTemplate;
    board->Xnum = 3;
    board->Ynum = 2;
    board->GridWidth = 1;
    board->SetGrid();
    GameObject* parent = GameObject::Find("Grid");
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->transform().position(), Vector3(0, 0, 0));
    std::vector<Vector3> got;
    for (Transform* t : parent->transform().children())
        got.push_back(t->position());
    // Both axes start at -1.5, half of 3 columns x spacing 1, and z advances before x. The start
    // does not follow the 2 rows: z takes -1.5 and -0.5.
    const std::vector<Vector3> want = {{-1.5f, 0, -1.5f}, {-1.5f, 0, -0.5f}, {-0.5f, 0, -1.5f},
                                       {-0.5f, 0, -0.5f}, {0.5f, 0, -1.5f},  {0.5f, 0, -0.5f}};
    EXPECT_EQ(got, want);
    // The cells belong to no board until a session holds them.
    EXPECT_TRUE(board->Grids.empty());

    board->Xnum = 0;
    board->SetGrid();
    // The parent of the first call still exists under the same name, so the newest object is read
    // instead. With 0 columns SetGrid still makes a parent, just without children.
    EXPECT_EQ(Engine::Get().objects().back()->name, "Grid");
    EXPECT_TRUE(Engine::Get().objects().back()->transform().children().empty());
}

TEST_F(BoardSession, SetGridRunsBeforeTheFirstFrameWhenAsked) {
    GameObject* cellTemplate = GameObject::CreateTemplate("CellTemplate");
    cellTemplate->AddComponent<GridControl>();
    board->GridObject = cellTemplate;
    board->Xnum = 2;
    board->Ynum = 2;
    board->GridWidth = 1.2f;
    board->isSettingGrid = true;
    Engine::Get().Frame(1.0 / 60);
    GameObject* parent = GameObject::Find("Grid");
    ASSERT_TRUE(parent);
    ASSERT_EQ(parent->transform().children().size(), 4u);
    // The start is -(2 x 1.2) / 2 = -1.2. Child 3 is the second cell of the second column, so it
    // lies at -1.2 + 1.2 = 0 on both axes.
    EXPECT_EQ(parent->transform().children()[3]->position(), Vector3(0, 0, 0));
    EXPECT_EQ(parent->transform().children()[0]->position(), Vector3(-1.2f, 0, -1.2f));
}

// ---- Feedback of the touch selection ------------------------------------------------------

using SelectionFeedback = PlayedBoard;

// Each case: a board, the touches, and how many tap feedbacks (a light vibration and the tap
// sound) and soft impacts (a wrong-move reaction) they give.
TEST_F(SelectionFeedback, TapFeedbackComesExactlyWhereTheSelectionAsksForIt) {
    struct Case {
        const char* what;
        const char* rows;
        const char* touches;
        int taps;
        int soft;
    };
    // The counts are totals over all touches of a case. Dragging out and back gives 3: down, drag,
    // return. Holding on the last cell adds nothing, so that case stays at 2. A wrong neighbour
    // gives a soft impact in place of a second tap; a target off every line gives neither.
    const Case cases[] = {
        {"touch on a figure", "R R", "down r0c0", 1, 0},
        {"touch on an empty cell", "R .", "down r0c1", 0, 0},
        {"touch on a caged figure", "R Rc", "down r0c1", 0, 0},
        {"drag out", "R . R", "down r0c0\ndrag r0c2", 2, 0},
        {"drag that falls back", "R B R", "down r0c0\ndrag r0c2", 2, 0},
        {"drag onto another colour", "R B", "down r0c0\ndrag r0c1", 1, 0},
        {"drag held on the last cell", "R R", "down r0c0\ndrag r0c1\ndrag r0c1", 2, 0},
        {"drag back onto the start", "R R R", "down r0c0\ndrag r0c2\ndrag r0c0", 3, 0},
        {"tap, tap the same figure", "R R", "tap r0c0\ntap r0c0", 2, 0},
        {"tap, tap an empty cell", "R .", "tap r0c0\ntap r0c1", 2, 0},
        {"tap, tap off the board", "R R", "tap r0c0\ntap \"Confetti Left\"", 2, 0},
        {"tap, tap a groupable neighbour", "R R", "tap r0c0\ntap r0c1", 2, 0},
        {"tap, tap along a line", "R . R", "tap r0c0\ntap r0c2", 2, 0},
        {"tap, tap along a blocked line", "R B R", "tap r0c0\ntap r0c2", 2, 0},
        {"tap, tap off every line", "R . .\n. . B", "tap r0c0\ntap r1c2", 1, 0},
        {"tap, tap a wrong neighbour", "R B", "tap r0c0\ntap r0c1", 1, 1},
        {"release over a wrong neighbour", "R B", "down r0c0\nup r0c1", 1, 1},
        {"release over a same-coloured neighbour", "R R", "down r0c0\nup r0c1", 1, 0},
        {"release over a rainbow neighbour", "R *", "down r0c0\nup r0c1", 1, 0},
    };
    for (const Case& c : cases) {
        // GoogleTest has already run SetUp once and runs TearDown again after the loop, so both
        // must bear repeating. The pair around each case keeps its sounds and vibrations out of
        // the next one's counts.
        SetUp();
        SCOPED_TRACE(c.what);
        LoadBoard(c.rows);
        Play(c.touches);
        EXPECT_EQ(TapSounds(), c.taps);
        EXPECT_EQ(LightVibrations(), c.taps);
        EXPECT_EQ(SoftImpacts(), c.soft);
        TearDown();
    }
}

TEST_F(SelectionFeedback, TheTapSoundIsAOneShotOnTheEffectsSource) {
    LoadBoard("R R");
    Play("down r0c0");
    ASSERT_EQ(AudioRecorder::Plays().size(), 1u);
    const PlayRecord& p = AudioRecorder::Plays()[0];
    EXPECT_EQ(p.source, "Efx");
    EXPECT_TRUE(p.oneShot);
    EXPECT_GE(p.volumeScale, 0.2f);
    EXPECT_LE(p.volumeScale, 0.4f);
}

// A Cubeman start figure walks halfway before it crashes, so its soft impact comes later.
TEST_F(SelectionFeedback, ACubemanCrashVibratesWhenItArrives) {
    LoadBoard("R B", "Cubeman");
    Play("tap r0c0\ntap r0c1");
    // The second tap has not led to the crash yet, and the one tap sound belongs to the first tap.
    // In the table above, the same touches give the impact at once.
    EXPECT_EQ(SoftImpacts(), 0);
    EXPECT_EQ(TapSounds(), 1);
    Play("seconds 0.5");
    EXPECT_EQ(SoftImpacts(), 1);
}

}  // namespace
}  // namespace ph::test
