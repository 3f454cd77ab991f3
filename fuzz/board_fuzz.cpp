// The board notation on any text: a board either decodes into rows x cols cells in reading order,
// within the size a level may have, or is refused with a message; it never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/BoardNotation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ph;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    std::string error;
    auto board = ParseBoard(rows, error);
    if (!board) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (board->rows < 1 || board->rows > kMaxBoardSide || board->cols < 1 ||
        board->cols > kMaxBoardSide ||
        board->cells.size() != static_cast<size_t>(board->rows * board->cols))
        std::abort();
    for (int r = 0; r < board->rows; ++r)
        for (int c = 0; c < board->cols; ++c) {
            const BoardCell& cell = board->at(r, c);
            if (cell.row != r || cell.col != c) std::abort();
            if (cell.bomb && cell.bombSteps < 0) std::abort();
            if (ColorLetter(cell.color) == '?') std::abort();
        }
    return 0;
}
