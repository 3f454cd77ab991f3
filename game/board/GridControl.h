#pragma once
#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "game/board/GroundableDic.h"
#include "platform/core/Core.h"
#include "platform/visual/Material.h"

namespace ph {

class BoardIndex;
class GridManager;
class GameManager;
class StoneControl;
class BombControl;
class CageControl;
class KeyControl;
class Outline;

// One square cell of the board: what it holds (figure, stone, cage, key), its neighbours in the
// eight directions, the cells on its eight lines, and the cells it could ever group with.
class GridControl : public Component {
    PH_COMPONENT(GridControl)
  public:
    bool initalCharacter = false;  // level data: the cell makes a figure before its first frame
    bool isRandomColor = false;    // level data: the figure's colour is drawn at random
    // The figure matches every colour; kept after it leaves, so undo brings a rainbow back.
    bool isRainbow = false;
    // The figure's colour (level data or drawn); a selection rewrites rainbow cells'.
    CharacterColor characterColor = CharacterColor::Red;
    // A figure of this cell stands on the board (cleared as it leaves, set by undo).
    bool withCharacter = false;
    // The cell's figure; kept after it leaves, so undo can bring it back.
    Ref<GameObject> currentCharacter;
    bool withStone = false;          // a stone covers the cell (set and cleared by the stone)
    Ref<StoneControl> currentStone;  // the stone that covers the cell, if any
    bool withBomb = false;           // level data: the figure carries a bomb
    // Kept for authored content; the bomb belongs to the figure (CharacterControl.Bomb).
    Ref<BombControl> currentBomb;
    int bombStep = 0;              // level data: the moves the bomb counts down from
    bool withCage = false;         // the figure is caged (level data; cleared when the cage opens)
    Ref<CageControl> currentCage;  // the cage made on the cell
    bool withKey = false;        // level data: a key lies on the cell and goes off with its figure
    Ref<KeyControl> currentKey;  // the key made on the cell
    Ref<GridManager> gridManager;  // the board controller (found at creation)
    Ref<GameManager> gameManager;  // the level's flow controller (found at creation)
    // The neighbours along the rows and columns; empty at the board's edge.
    Ref<GridControl> forwardGrid, backwardGrid, leftGrid, rightGrid;
    // The diagonal neighbours (only where GridWidth is 1); empty at the board's edge.
    Ref<GridControl> forwardLeftGrid, forwardRightGrid, backwardLeftGrid, backwardRightGrid;
    std::vector<Ref<GridControl>> nearByGrids;  // the neighbours that exist, at most eight
    // Every cell met stepping on along the rows and columns, nearest first.
    std::vector<Ref<GridControl>> forwardGrid_line, backwardGrid_line, leftGrid_line,
        rightGrid_line;
    // Every cell met stepping on diagonally, nearest first.
    std::vector<Ref<GridControl>> forwardLeftGrid_line, forwardRightGrid_line,
        backwardLeftGrid_line, backwardRightGrid_line;
    // The cells on the eight lines that match this cell's colour when it activates.
    std::vector<Ref<GridControl>> groupableGrids;
    // The same cells as groupableGrids, each with its direction.
    std::vector<GroundableDic> groundableStructs;
    Vector3 characterAppearPos{0, 0, -0.15f};  // where the figure stands, relative to the cell
    Ref<Outline> outline;                      // the cell's own highlight; nothing drives it
    std::shared_ptr<Material> currentMat;  // the cell's own material instance, taken at creation
    Color orignalColor{1, 1, 1, 1};  // that material's colour at creation, put back after a hint
    // The hint tint of the cells a selection could still reach.
    Color possibleColor{0.8f, 0.8f, 0.8f, 1};

    template <class V>
    void fields(V& v) {
        v("initalCharacter", initalCharacter);
        v("isRandomColor", isRandomColor);
        v("isRainbow", isRainbow);
        v("characterColor", characterColor);
        v("withCharacter", withCharacter);
        v("currentCharacter", currentCharacter);
        v("withStone", withStone);
        v("currentStone", currentStone);
        v("withBomb", withBomb);
        v("currentBomb", currentBomb);
        v("bombStep", bombStep);
        v("withCage", withCage);
        v("currentCage", currentCage);
        v("withKey", withKey);
        v("currentKey", currentKey);
        v("gridManager", gridManager);
        v("gameManager", gameManager);
        v("forwardGrid", forwardGrid);
        v("backwardGrid", backwardGrid);
        v("leftGrid", leftGrid);
        v("rightGrid", rightGrid);
        v("forwardLeftGrid", forwardLeftGrid);
        v("forwardRightGrid", forwardRightGrid);
        v("backwardLeftGrid", backwardLeftGrid);
        v("backwardRightGrid", backwardRightGrid);
        v("nearByGrids", nearByGrids);
        v("forwardGrid_line", forwardGrid_line);
        v("backwardGrid_line", backwardGrid_line);
        v("leftGrid_line", leftGrid_line);
        v("rightGrid_line", rightGrid_line);
        v("forwardLeftGrid_line", forwardLeftGrid_line);
        v("forwardRightGrid_line", forwardRightGrid_line);
        v("backwardLeftGrid_line", backwardLeftGrid_line);
        v("backwardRightGrid_line", backwardRightGrid_line);
        v("groupableGrids", groupableGrids);
        v("groundableStructs", groundableStructs);
        v("characterAppearPos", characterAppearPos);
        v("outline", outline);
        v("currentMat", currentMat);
        v("orignalColor", orignalColor);
        v("possibleColor", possibleColor);
    }
    template <class M>
    static void methods(M& m) {
        m("GetNearbyGrid", &GridControl::GetNearbyGrid);
        m("GetNearByInLine", &GridControl::GetNearByInLine);
        m("GetGroupable", &GridControl::GetGroupable);
        m("LevelGenSetting", &GridControl::LevelGenSetting);
        m("InitalSetting", &GridControl::InitalSetting);
        m("SetPossibleModeOn", &GridControl::SetPossibleModeOn);
        m("SetPossibleModeOff", &GridControl::SetPossibleModeOff);
        m("PossibleModeOn", &GridControl::PossibleModeOn);
        m("PossibleModeOff", &GridControl::PossibleModeOff);
        m("CharacterBack", &GridControl::CharacterBack);
        m("HideCharacter", &GridControl::HideCharacter);
        m("RemoveCharacter", &GridControl::RemoveCharacter);
        m("StoneBack", &GridControl::StoneBack);
        m("KeyBack", &GridControl::KeyBack);
        m("BreakStone", &GridControl::BreakStone);
        m("SetUnstone", &GridControl::SetUnstone);
        m("BombExploded", &GridControl::BombExploded);
        m("CageBroken", &GridControl::CageBroken);
        m("CageBack", &GridControl::CageBack);
        m("HideKey", &GridControl::HideKey);
    }

    void Awake() override;
    void Start() override;

    // Neighbourhood, computed once per session.
    void GetNearbyGrid();
    void GetNearByInLine();
    void GetGroupable();
    // The same as GetNearbyGrid and GetGroupable, with the board's cells indexed once for all
    // the cells of a session.
    void GetNearbyGridFrom(BoardIndex& index);
    void GetGroupableFrom(const BoardIndex& index);
    void LevelGenSetting();

    // Spawns the cell's figure and its bomb, cage and key.
    void InitalSetting();

    // Hint tint of the cells on this cell's eight lines.
    void SetPossibleModeOn();
    void SetPossibleModeOff();
    void SetList(const std::vector<Ref<GridControl>>& gridControls, bool isOn);
    void PossibleModeOn();
    void PossibleModeOff();

    // Bringing back and taking away.
    void CharacterBack();
    void HideCharacter();
    void RemoveCharacter();
    void StoneBack();
    void KeyBack();

    // Stones, bombs, cages and keys.
    void SetStone(StoneControl* stoneControl);
    void BreakStone(float delayTime);
    void SetUnstone();
    void BombExploded();
    void CageBroken();
    void CageBack();
    void HideKey();

    // The line list or neighbour link for a direction (empty for None).
    std::vector<Ref<GridControl>>* LineFor(GridDirection d);
    Ref<GridControl>* LinkFor(GridDirection d);
};

}  // namespace ph
