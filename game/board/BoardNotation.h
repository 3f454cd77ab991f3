#pragma once
// The text form of a board, used by level scenes and by scenario scripts:
//
//   R  .  R        rows of whitespace-separated tokens; the first row is the far row (largest z),
//   *B Bb2 _       the first token the leftmost cell (smallest x)
//
//   _ no cell     . empty cell     R B Y G P A a figure of that colour
//   *  rainbow figure (*B: stored colour Blue; Red if none)
//   ?  figure of a random colour (?B: stored colour Blue; Red if none)
//   #  a stone over the cell (#x: every cell with label x is under one stone)
//   [] no cell; a wooden crate stands there (a prop the player can tap to break)
//   marks after a figure, any order: b<n> bomb with n moves, c caged, k key on the cell
#include <optional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Math.h"

namespace ph {

// A board has at most this many rows and this many columns.
inline constexpr int kMaxBoardSide = 100;
// Neighbouring cells stand more than 0 and at most this many world units apart.
inline constexpr float kMaxCellSpacing = 100;
// The error of a cell distance outside (0, kMaxCellSpacing].
inline constexpr const char* kCellSpacingRange = "expected a distance above 0 and at most 100";

// One token of a board, decoded.
struct BoardCell {
    int row = 0;
    int col = 0;
    bool exists = true;
    bool figure = false;
    CharacterColor color = CharacterColor::Red;
    bool rainbow = false;
    bool randomColor = false;
    bool stone = false;
    std::string stoneLabel;  // cells sharing a non-empty label share one stone
    bool bomb = false;
    int bombSteps = 0;
    bool caged = false;
    bool key = false;
    bool box = false;  // no cell here (exists is false), a crate in its place
};

struct BoardLayout {
    int rows = 0;
    int cols = 0;
    std::vector<BoardCell> cells;  // row-major, rows × cols entries
    const BoardCell& at(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
};

// Decodes board rows; on a fault returns nothing and sets `error` to a message naming the row,
// the column and the token.
std::optional<BoardLayout> ParseBoard(const std::vector<std::string>& rows, std::string& error);

// Decodes one token (row and column are only used in the message).
std::optional<BoardCell> ParseBoardToken(const std::string& token, std::string& error);

// Where the cell at `row`, `col` stands in its session: the board is centred on the session's
// origin, rows run towards -z and columns towards +x, `spacing` apart.
Vector3 BoardCellPosition(const BoardLayout& layout, float row, float col, float spacing);

// The letter of a colour in the notation (R B Y G P A).
char ColorLetter(CharacterColor color);

}  // namespace ph
