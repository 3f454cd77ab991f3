#pragma once
// A grid board built in code, the way the game's content lays one out: rounded tiles, figures of
// one family standing on them, a key light and a tilted orthographic camera. The pixel tests and
// the frame-time benchmark draw it.
#include <vector>

#include "platform/core/Core.h"
#include "platform/visual/Render.h"

namespace ph::test {

// How figures of the board are built.
enum class FigureFamily {
    CubePeople,      // a skinned body of boxes: body, head, arms and legs
    VariousObjects,  // small objects made of several mesh renderers
    Buttons,         // a flat round button with holes
};

// Six figure colours the board uses, told apart by hue and by lightness.
const std::vector<Color>& FigurePalette();

struct BoardOptions {
    int rows = 7;
    int columns = 7;
    FigureFamily family = FigureFamily::CubePeople;
    bool outlines = true;  // every figure wears an Outline on layer 0
    float cellSize = 1.1f;
    int width = 540, height = 960;
};

// What was built, for tests to find on screen.
struct BoardScene {
    Camera* camera = nullptr;
    std::vector<GameObject*> cells;
    std::vector<GameObject*> figures;  // row by row, one per cell
    std::vector<Color> colors;         // each figure's colour
    float cellSize = 1.1f;
    int rows = 7;
    int columns = 7;

    GameObject* Figure(int row, int column) const {
        return figures[size_t(row * columns + column)];
    }
    Vector3 CellCenter(int row, int column) const;
};

// Builds the board in the active scene (camera, light, cells, figures).
BoardScene BuildBoard(const BoardOptions& options);

// Puts each figure somewhere in a hop, as the board looks while a line of figures jumps off it:
// height and turn differ by figure and move on with `time` (seconds).
void PoseMidJump(BoardScene& board, float time);

// A selection look on a figure: Outline layer 1 in the game's yellow.
void Select(GameObject& figure);

// The guide line from one cell to another a little above the board, as the game draws it.
LineRenderer* AddGuideLine(const BoardScene& board, Vector3 from, Vector3 to, Color color);

}  // namespace ph::test
