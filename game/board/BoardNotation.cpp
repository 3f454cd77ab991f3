/*
 * Turns the text rows of a board into a BoardLayout and works out where its cells stand.
 * ParseBoard splits each row at whitespace, passes the tokens one by one to ParseBoardToken and
 * stamps the row and column on the cells that come back. The first fault ends the parse with an
 * empty result and a message, so a caller never gets half a board. BoardCellPosition needs the
 * finished row and column counts, because it centres the board by them.
 */
#include "game/board/BoardNotation.h"

#include <cctype>
#include <limits>
#include <sstream>

namespace ph {
namespace {

// The largest move count a bomb mark can carry (the count is an int).
constexpr long long kMaxBombSteps = std::numeric_limits<int>::max();

// Capitals only: a lowercase b must stay free for the bomb mark, as in "Bb2".
std::optional<CharacterColor> ColorOf(char ch) {
    switch (ch) {
        case 'R':
            return CharacterColor::Red;
        case 'B':
            return CharacterColor::Blue;
        case 'Y':
            return CharacterColor::Yellow;
        case 'G':
            return CharacterColor::Green;
        case 'P':
            return CharacterColor::Pink;
        case 'A':
            return CharacterColor::Gray;
        default:
            return std::nullopt;
    }
}

}  // namespace

// With 3 columns and spacing 1, halfCols is 1 and columns 0, 1, 2 stand at x = -1, 0, 1. Row and
// column are floats so that a stone over columns 0 and 1 can be centred at 0.5.
Vector3 BoardCellPosition(const BoardLayout& layout, float row, float col, float spacing) {
    const float halfCols = (static_cast<float>(layout.cols) - 1) / 2;
    const float halfRows = (static_cast<float>(layout.rows) - 1) / 2;
    return Vector3((col - halfCols) * spacing, 0, (halfRows - row) * spacing);
}

// The letters follow the order of CharacterColor and must agree with ColorOf; a value outside the
// list gives '?'.
char ColorLetter(CharacterColor color) {
    static const char letters[] = {'R', 'B', 'Y', 'G', 'P', 'A'};
    int i = static_cast<int>(color);
    return i >= 0 && i < 6 ? letters[i] : '?';
}

// The fixed tokens are compared whole, so "_b2" is no gap with a mark but an unknown token. An
// empty string is rejected as unknown too, since its token[0] reads as a null character.
std::optional<BoardCell> ParseBoardToken(const std::string& token, std::string& error) {
    BoardCell cell;
    if (token == "_") {
        cell.exists = false;
        return cell;
    }
    if (token == "[]") {
        cell.exists = false;
        cell.box = true;
        return cell;
    }
    if (token == ".") return cell;
    if (token[0] == '#') {
        // A bare "#" leaves the label empty, which the board generator takes as a stone of its
        // own; "#x" joins the other cells labelled x.
        cell.stone = true;
        cell.stoneLabel = token.substr(1);
        return cell;
    }
    size_t i = 0;
    if (token[0] == '*' || token[0] == '?') {
        (token[0] == '*' ? cell.rainbow : cell.randomColor) = true;
        i = 1;
        // The colour is optional. In "*Bb2" the B is stored and the marks start at index 2; in
        // "*b2" the b is no colour, so Red stays and the marks start at index 1.
        if (i < token.size()) {
            if (auto c = ColorOf(token[i])) {
                cell.color = *c;
                ++i;
            }
        }
    } else if (auto c = ColorOf(token[0])) {
        cell.color = *c;
        i = 1;
    } else {
        error = "unknown token \"" + token + "\"";
        return std::nullopt;
    }
    cell.figure = true;
    // Each mark is accepted only while its flag is unset, so a second c, k or b falls through to
    // the error branch.
    while (i < token.size()) {
        char m = token[i++];
        if (m == 'c' && !cell.caged) {
            cell.caged = true;
        } else if (m == 'k' && !cell.key) {
            cell.key = true;
        } else if (m == 'b' && !cell.bomb) {
            size_t start = i;
            while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])))
                ++i;
            if (i == start) {
                error = "bomb mark without a move count in \"" + token + "\"";
                return std::nullopt;
            }
            long long steps = 0;
            // Stopping once the limit is passed keeps a long run of digits from overflowing steps:
            // 2147483648 is one too many for an int and is refused below.
            for (size_t k = start; k < i && steps <= kMaxBombSteps; ++k)
                steps = steps * 10 + (token[k] - '0');
            if (steps > kMaxBombSteps) {
                error = "bomb move count too large in \"" + token + "\"";
                return std::nullopt;
            }
            cell.bomb = true;
            cell.bombSteps = static_cast<int>(steps);
        } else {
            error = "unknown or repeated mark '" + std::string(1, m) + "' in \"" + token + "\"";
            return std::nullopt;
        }
    }
    return cell;
}

std::optional<BoardLayout> ParseBoard(const std::vector<std::string>& rows, std::string& error) {
    BoardLayout layout;
    for (const std::string& line : rows) {
        std::istringstream in(line);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;)
            tokens.push_back(t);
        // Blank lines take no row number, so the rows named in messages count only lines with
        // tokens.
        if (tokens.empty()) continue;
        int r = layout.rows;
        if (r == kMaxBoardSide) {
            error = "a board has at most " + std::to_string(kMaxBoardSide) + " rows";
            return std::nullopt;
        }
        // Checked before the size is narrowed to int below.
        if (tokens.size() > static_cast<size_t>(kMaxBoardSide)) {
            error = "row " + std::to_string(r) + " has " + std::to_string(tokens.size()) +
                    " cells, more than the " + std::to_string(kMaxBoardSide) + " a row may have";
            return std::nullopt;
        }
        // The first row with tokens sets the width that later rows must match.
        if (r == 0) layout.cols = static_cast<int>(tokens.size());
        if (static_cast<int>(tokens.size()) != layout.cols) {
            error = "row " + std::to_string(r) + " has " + std::to_string(tokens.size()) +
                    " cells, row 0 has " + std::to_string(layout.cols);
            return std::nullopt;
        }
        for (int c = 0; c < layout.cols; ++c) {
            std::string tokenError;
            auto cell = ParseBoardToken(tokens[static_cast<size_t>(c)], tokenError);
            if (!cell) {
                error = "row " + std::to_string(r) + ", column " + std::to_string(c) + " (r" +
                        std::to_string(r) + "c" + std::to_string(c) + "): " + tokenError;
                return std::nullopt;
            }
            cell->row = r;
            cell->col = c;
            // Appending row by row gives the order that BoardLayout::at relies on: in a board 3
            // wide, row 1, column 2 is entry 5.
            layout.cells.push_back(*cell);
        }
        ++layout.rows;
    }
    // Reached for an empty list and for one with nothing but blank lines.
    if (layout.rows == 0) {
        error = "a board needs at least one row";
        return std::nullopt;
    }
    return layout;
}

}  // namespace ph
