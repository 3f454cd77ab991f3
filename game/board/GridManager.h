#pragma once
#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "game/board/ScissorsLedger.h"
#include "platform/core/Core.h"
#include "platform/visual/Material.h"

namespace ph {

class GridControl;
class GameManager;
class LevelManager;
class BombControl;
class Scissors;
class LineRenderer;
class CharacterControl;
class Tutorial;

// The board controller: the cells of the session being played, its counters, the touch
// selection (GridManagerSelection.cpp), the group resolution and win test, and the undo history.
class GridManager : public Component {
    PH_COMPONENT(GridManager)
  public:
    // The board takes touches (off between sessions and after a game over).
    bool isGameStarted = false;
    Ref<GameManager> gameManager;     // the level's flow controller (found at creation)
    Ref<LevelManager> levelManager;   // the session controller (found at creation)
    int remainingCharacterCount = 0;  // figures of the current session still on the board
    // Scene setting: tint the start cell's lines while a selection is made.
    bool withPossibleGridsTips = false;
    std::vector<Ref<GridControl>> Grids;           // the cells of the current session
    std::vector<Ref<GridControl>> GridsHasTunnel;  // kept for authored content; nothing reads it
    std::vector<Ref<BombControl>> Bombs;           // the bombs of the current session
    TemplateRef<GameObject> GridObject;            // the cell template SetGrid copies
    int Xnum = 0;                                  // scene setting: the columns SetGrid lays out
    int Ynum = 0;                                  // scene setting: the rows SetGrid lays out
    // Scene setting: the distance between neighbouring cells (diagonals only at 1).
    float GridWidth = 1;
    // Scene setting: lay a block of cells out with SetGrid before the first frame.
    bool isSettingGrid = false;
    // Kept for authored content; nothing reads it.
    std::vector<std::shared_ptr<Material>> DrawOnMats;
    LayerMask GridLayers;              // the "GridFloor" layer that touches are cast against
    Ref<GridControl> startGrid;        // the first cell of the selection under way
    bool isSelectedFirstGrid = false;  // a selection is under way
    // The colour of the group being made or resolved.
    CharacterColor currenstColor = CharacterColor::Red;
    // The direction of the selection's line.
    GridDirection currentMovingDirection = GridDirection::None;
    std::vector<Ref<GridControl>> selectedGrids;  // the selection, start cell first, in line order
    bool isInExecution = false;     // a group is being resolved: touches and undo wait
    float groupEffectTime = 0.35f;  // kept for authored content; nothing reads it
    // The undo history: the cells of each resolved group, oldest first.
    std::vector<std::vector<Ref<GridControl>>> CompletedSteps;
    bool withCrashReaction = false;     // scene setting: a figure reacts to a join it cannot make
    TemplateRef<Scissors> scissorsObj;  // the cutting tool of button boards
    // The figure family (copied from the flow controller at creation).
    CharacterType characterType = CharacterType::VariousObjects;
    // Scene setting: draw a guide line from the start cell to the touch.
    bool withTouchLine = false;
    TemplateRef<LineRenderer> lineRenderer;  // the guide line template
    Ref<LineRenderer> currentLine;           // the guide line of the selection under way
    Vector3 drawLinePos{0, 0, 0};            // the guide line's far point
    Vector3 drawLineOffset{0, 1, -0.5f};  // from a cell's position to its point of the guide line
    float lineDisappearTime = 0.5f;       // seconds the guide line stays after a selection ends

    template <class V>
    void fields(V& v) {
        v("isGameStarted", isGameStarted);
        v("gameManager", gameManager);
        v("levelManager", levelManager);
        v("remainingCharacterCount", remainingCharacterCount);
        v("withPossibleGridsTips", withPossibleGridsTips);
        v("Grids", Grids);
        v("GridsHasTunnel", GridsHasTunnel);
        v("Bombs", Bombs);
        v("GridObject", GridObject);
        v("Xnum", Xnum);
        v("Ynum", Ynum);
        v("GridWidth", GridWidth);
        v("isSettingGrid", isSettingGrid);
        v("DrawOnMats", DrawOnMats);
        v("GridLayers", GridLayers);
        v("startGrid", startGrid);
        v("isSelectedFirstGrid", isSelectedFirstGrid);
        v("currenstColor", currenstColor);
        v("currentMovingDirection", currentMovingDirection);
        v("selectedGrids", selectedGrids);
        v("isInExecution", isInExecution);
        v("groupEffectTime", groupEffectTime);
        v("CompletedSteps", CompletedSteps);
        v("withCrashReaction", withCrashReaction);
        v("scissorsObj", scissorsObj);
        v("characterType", characterType);
        v("withTouchLine", withTouchLine);
        v("lineRenderer", lineRenderer);
        v("currentLine", currentLine);
        v("drawLinePos", drawLinePos);
        v("drawLineOffset", drawLineOffset);
        v("lineDisappearTime", lineDisappearTime);
    }
    template <class M>
    static void methods(M& m) {
        m("SessionReady", &GridManager::SessionReady);
        m("SetGrid", &GridManager::SetGrid);
        m("TouchStartOver", &GridManager::TouchStartOver);
        m("GroupedAction", &GridManager::GroupedAction);
        m("GroupCoro", &GridManager::GroupCoro);
        m("CheckGameWin", &GridManager::CheckGameWin);
        m("Back", &GridManager::Back);
        m("BombBackFunction", &GridManager::BombBackFunction);
        m("CheckBomb", &GridManager::CheckBomb);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Session set-up.
    void CheckNewSession(GameObject* session);
    void SessionReady();
    void SetGrid();
    void ReceiveBomb(BombControl* bomb);

    // Lookups of the cell model.
    GridControl* GetSingleGridFromDirection(GridControl* gridControl, GridDirection gridDirection);
    std::vector<Ref<GridControl>> GetGridsLineFromDirection(GridControl* gridControl,
                                                            GridDirection gridDirection);

    // Selection.
    void TouchStartOver();
    void GetNewDirection(GridControl* gridControl, GridControl* targetControl);
    void CheckPossibleGroup(GridControl* touchingGrid);

    // Resolution, win test, undo, obstacles.
    void GroupedAction();
    void GroupCoro();
    Routine ScissorsMoveFromTo(Ref<Scissors> scissors, float speed,
                               std::vector<Ref<GridControl>> gridControls);
    void CheckGameWin();
    void Back();
    void BombBackFunction();
    void CheckBomb();
    void CheckStone(GridControl* CenterGrid, float delayTime);
    // True while scissors are still cutting a move's figures (they count as on the board).
    bool IsCutting() const { return !scissorsRuns_.empty(); }
    // The scissors of the first move still being cut, or null.
    GameObject* CuttingScissors() const { return scissorsRuns_.FirstScissors(); }

  private:
    // GroupCoro's two ways of sending a group off: figures hop over one another, or (buttons)
    // the scissors cut along the line.
    void JumpSelectedFigures();
    void SendScissors();
    GridControl* TouchRay() const;
    void TapFeedback();
    // The sound of a move that cannot be made.
    void NoFeedback();
    void PointLineAt(GridControl& cell);
    void DropLine();
    void ResetSelection();
    // Ends a selection under way: every highlighted figure lets go, no start cell, no line.
    void AbandonSelection();
    // False once the selection's start cell is not of the current session or one of its cells no
    // longer holds a figure on the board.
    bool SelectionStillStands() const;
    void CrashReaction(GridControl& target);
    CharacterControl* FigureOf(GridControl& cell) const;
    void TouchBegin();
    void SecondTap();
    void Drag();
    void Release();
    // False, after logging which cell and dropping the selection, when a selected cell claims a
    // figure it does not hold (faulty level data must not leave the board stuck).
    bool SelectionHoldsItsFigures();
    Routine GlideTo(Ref<Transform> moved, Vector3 target, float speed);

    // The tips (found at creation): a touch that went down on a tip card is the card's.
    Ref<Tutorial> tutorial_;
    bool cardTouch_ = false;  // the touch under way went down on a tip card
    // The session last taken over: only its cells hand their bombs to the board.
    Ref<GameObject> session_;
    bool hasSession_ = false;
    // Takes the selection's figures away from earlier runs that have not reached them yet, so
    // each figure is counted, recorded and cut by one move only.
    void TakeOverFromEarlierScissors();
    // The scissors runs still cutting: which owns which figures, for which undo entry.
    ScissorsLedger scissorsRuns_;
};

}  // namespace ph
