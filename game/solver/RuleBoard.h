#pragma once
// A board as the solver sees it: every cell of one session with what the rules read (links,
// groupable lists, figure, colour, rainbow, stone, cage, key, bomb), taken from a board in the
// notation or from the live cells of the game. Figures, open cages and rainbow colours of a
// position being played live in a BoardState (BoardSolver.h); the RuleBoard holds the position
// it was made from.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/board/BoardNotation.h"
#include "platform/core/Math.h"

namespace ph {

class GridManager;

// One cell of a RuleBoard.
struct RuleCell {
    std::string name;           // the cell object's name (r<row>c<col> on generated boards)
    Vector3 position{0, 0, 0};  // where it stands in the world
    bool figure = false;        // a figure stands on it
    bool rainbow = false;       // the cell is a rainbow cell (kept when its figure leaves)
    bool randomColor = false;   // its colour is drawn when the session starts
    CharacterColor color = CharacterColor::Red;  // its current colour
    bool stone = false;                          // a stone covers it
    bool caged = false;            // a cage on it is still closed (it stops every line)
    int opensCage = -1;            // a key on the cell: the caged cell it opens (-1: no key/cage)
    int keyOf = -1;                // a caged cell: the cell whose key opens it (-1: none)
    std::optional<int> bombSteps;  // its figure carries a live bomb with this many moves left
    std::array<int, 8> link{-1, -1, -1, -1, -1, -1, -1, -1};  // neighbours, in kLinkOrder
    // The cells it may group with (the game's groupable list) and the direction of each.
    std::vector<std::pair<int, GridDirection>> groupable;
};

struct RuleBoard {
    CharacterType family = CharacterType::VariousObjects;
    float gridWidth = 1;
    std::vector<RuleCell> cells;  // in the board controller's order
    bool lost = false;            // a bomb has already exploded on it

    // The index of the cell of this name, or -1.
    int Find(const std::string& name) const;
    // The direction in which `to` lies on one of the lines of `from` (None if it is not a
    // groupable cell of `from`).
    GridDirection DirectionOf(int from, int to) const;
};

// The board that a session written in the notation becomes in the game: cells placed as the
// level generator places them, neighbours, lines and groupable lists computed as the cells
// compute them, keys paired with cages as keys claim them (in cell order).
RuleBoard RuleBoardFromLayout(const BoardLayout& layout, float spacing, CharacterType family);

// The board of the session the board controller plays now, read from its cells: their links
// and groupable lists as the game computed them, the figures on the board, the cages still
// closed, the keys and bombs still in play (before the cells spawned their figures, the level
// data says what they will hold).
RuleBoard RuleBoardFromLive(const GridManager& board);

}  // namespace ph
