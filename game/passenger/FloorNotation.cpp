/*
 * Decodes the text of a floor into a FloorLayout and gives the names and positions of its tiles.
 * ParseFloor reads the tile rows first and then each path line, checking every place against the
 * tiles already read. The parsers return false at the first fault with a message in `error`, and
 * ParseFloor then drops the partial layout. One set of taken tiles is passed through all the
 * paths, so a tile holds at most one place on the whole floor.
 */
#include "game/passenger/FloorNotation.h"

#include <set>
#include <sstream>

namespace ph {
namespace {

// The two modes treat gaps differently. With ' ' any run of whitespace is one gap and a blank line
// gives no words. With another separator empty pieces are kept: "t0c1::in" split at ':' gives
// "t0c1", "" and "in", and the empty piece is later refused as an unknown flag. That mode returns
// at least one piece even for empty text, so ParsePoint may read parts[0] unchecked.
std::vector<std::string> Words(const std::string& line, char sep) {
    std::vector<std::string> out;
    if (sep == ' ') {
        std::istringstream in(line);
        for (std::string w; in >> w;)
            out.push_back(w);
        return out;
    }
    size_t b = 0;
    while (true) {
        size_t e = line.find(sep, b);
        out.push_back(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos) return out;
        b = e + 1;
    }
}

// "t<row>c<col>" with both numbers in range; false otherwise.
bool ParseTileName(const std::string& name, int& row, int& col) {
    // The shortest name is four characters, as in "t0c0". The tests below refuse a missing number
    // on either side of the 'c', such as "tc12" or "t12c".
    if (name.size() < 4 || name[0] != 't') return false;
    size_t c = name.find('c', 1);
    if (c == std::string::npos || c == 1 || c + 1 == name.size()) return false;
    auto number = [](const std::string& s, int& v) {
        // Four digits at most keep the value at 9999 or below, so the sum cannot overflow an int.
        // Leading zeros are accepted: "t00c1" and "t0c1" give the same tile.
        if (s.size() > 4) return false;
        v = 0;
        for (char ch : s) {
            if (ch < '0' || ch > '9') return false;
            v = v * 10 + (ch - '0');
        }
        return true;
    };
    return number(name.substr(1, c - 1), row) && number(name.substr(c + 1), col);
}

template <class E>
std::optional<E> EnumValue(const std::string& name) {
    // Test and conversion in one: an unknown name gives nothing, so ParseFlags can try a flag as a
    // colour and go on to its error if it is none.
    auto v = EnumInfoFor<E>().ValueOf(name);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

// The tile rows into floor.tiles; false with the reason in `error`.
bool ParseTiles(const std::vector<std::string>& rows, FloorLayout& floor, std::string& error) {
    floor.rows = static_cast<int>(rows.size());
    if (rows.empty()) {
        error = "a floor needs at least one row";
        return false;
    }
    if (rows.size() > static_cast<size_t>(kMaxFloorSide)) {
        error = "a floor has at most " + std::to_string(kMaxFloorSide) + " rows";
        return false;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> tokens = Words(rows[r], ' ');
        if (tokens.size() > static_cast<size_t>(kMaxFloorSide)) {
            error = "row " + std::to_string(r) + " has " + std::to_string(tokens.size()) +
                    " tiles, more than the " + std::to_string(kMaxFloorSide) + " a row may have";
            return false;
        }
        if (r == 0) {
            // Row 0 fixes the width and every later row must match it. FloorLayout::at depends on
            // this, as it finds a tile at r * cols + c: with three columns, row 1, column 2 is
            // entry 5.
            floor.cols = static_cast<int>(tokens.size());
            if (tokens.empty()) {
                error = "row 0 is empty";
                return false;
            }
        } else if (static_cast<int>(tokens.size()) != floor.cols) {
            error = "row " + std::to_string(r) + " has " + std::to_string(tokens.size()) +
                    " tiles, row 0 has " + std::to_string(floor.cols);
            return false;
        }
        for (size_t c = 0; c < tokens.size(); ++c) {
            FloorTile tile;
            tile.row = static_cast<int>(r);
            tile.col = static_cast<int>(c);
            const std::string& t = tokens[c];
            if (t == "_") {
                // A hole is still added to the tiles below; leaving it out would shift the index
                // of every tile after it.
                tile.exists = false;
            } else if (t == "#") {
                tile.blocked = true;
            } else if (t != ".") {
                error = "row " + std::to_string(r) + ", column " + std::to_string(c) +
                        ": unknown tile \"" + t + "\" (. tile, # blocked tile, _ no tile)";
                return false;
            }
            floor.tiles.push_back(tile);
        }
    }
    return true;
}

// The flags after a place's tile name ("in", "move", "out=<colour>", a passenger colour).
bool ParseFlags(const std::vector<std::string>& parts, const std::string& where, FloorPoint& point,
                std::string& error) {
    // Entry 0 is the tile name, so the flags start at 1. They may come in any order, and of two
    // passenger colours the last one wins: "t1c1:Red:Blue" gives a Blue passenger.
    for (size_t f = 1; f < parts.size(); ++f) {
        const std::string& flag = parts[f];
        if (flag == "in") {
            point.input = true;
        } else if (flag == "move") {
            point.movable = true;
        } else if (flag.rfind("out=", 0) == 0) {
            // Only a flag that begins with "out=" gets here, and dropping those four characters
            // leaves the colour: "out=Red" gives "Red". A gate's colour and a passenger's are kept
            // apart, so "out=Red:Blue" is a Red gate with a Blue passenger waiting at it.
            auto color = EnumValue<ColorType>(flag.substr(4));
            if (!color) {
                error = where + ", " + parts[0] + ": unknown gate colour \"" + flag.substr(4) +
                        "\" (Blue, Red, Green, Yellow)";
                return false;
            }
            point.output = true;
            point.outputColor = *color;
        } else if (auto color = EnumValue<ColorType>(flag)) {
            point.withPassenger = true;
            point.passengerColor = *color;
        } else {
            error = where + ", " + parts[0] + ": unknown flag \"" + flag +
                    "\" (in, move, out=<colour>, or a passenger colour)";
            return false;
        }
    }
    return true;
}

// One place of a path, "t<row>c<col>[:flag...]", on a free tile no other place holds.
bool ParsePoint(const std::string& word, const std::string& where, const FloorLayout& floor,
                std::set<std::pair<int, int>>& taken, FloorPoint& point, std::string& error) {
    std::vector<std::string> parts = Words(word, ':');
    if (!ParseTileName(parts[0], point.row, point.col)) {
        error = where + ": \"" + parts[0] + "\" is not a tile name (t<row>c<col>)";
        return false;
    }
    // The range must be tested before at(), which indexes without a check of its own. Only the
    // upper bounds are needed, because ParseTileName accepts digits alone and so never gives a
    // negative number.
    if (point.row >= floor.rows || point.col >= floor.cols ||
        !floor.at(point.row, point.col).exists) {
        error = where + ": there is no tile " + parts[0];
        return false;
    }
    if (floor.at(point.row, point.col).blocked) {
        error = where + ": tile " + parts[0] + " is blocked";
        return false;
    }
    // The key is the pair of numbers, not the text, so another spelling of the same tile is caught
    // too. The set outlives the path: a tile used by path 0 is refused in path 1.
    if (!taken.insert({point.row, point.col}).second) {
        error = where + ": tile " + parts[0] + " already holds a place";
        return false;
    }
    return ParseFlags(parts, where, point, error);
}

// One path line: a facing, then its places head first.
bool ParsePath(const std::string& line, const std::string& where, const FloorLayout& floor,
               std::set<std::pair<int, int>>& taken, FloorPath& path, std::string& error) {
    std::vector<std::string> words = Words(line, ' ');
    if (words.empty()) {
        error = where + " is empty";
        return false;
    }
    auto dir = EnumValue<Direction>(words[0]);
    if (!dir) {
        error =
            where + ": unknown facing \"" + words[0] + "\" (Forward, Backward, Left, Right, None)";
        return false;
    }
    path.direction = *dir;
    // A facing alone is refused, so every path in a finished layout has at least a head.
    if (words.size() < 2) {
        error = where + " has no places";
        return false;
    }
    for (size_t w = 1; w < words.size(); ++w) {
        FloorPoint point;
        if (!ParsePoint(words[w], where, floor, taken, point, error)) return false;
        path.points.push_back(point);
    }
    return true;
}

}  // namespace

bool IsFloorPathLine(const std::string& line) {
    std::vector<std::string> words = Words(line, ' ');
    // A row of tiles cannot be mistaken for a path, since ".", "#" and "_" are not facings. A
    // blank line is not a path line either. Only the first word is looked at, so true does not
    // mean that the rest of the line will parse.
    return !words.empty() && EnumValue<Direction>(words[0]).has_value();
}

std::string FloorTileName(int row, int col) {
    return "t" + std::to_string(row) + "c" + std::to_string(col);
}

Vector3 FloorTilePosition(const FloorLayout& floor, int row, int col, float width) {
    // The halves are taken in float, so an even count centres between two tiles. With 4 columns
    // and a width of 2, halfCols is 1.5 and the columns stand at x = -3, -1, 1 and 3. With 3 rows
    // halfRows is 1, so row 0 stands at z = 2 and row 2 at z = -2.
    const float halfCols = (static_cast<float>(floor.cols) - 1) / 2;
    const float halfRows = (static_cast<float>(floor.rows) - 1) / 2;
    return {(static_cast<float>(col) - halfCols) * width, 0,
            (halfRows - static_cast<float>(row)) * width};
}

std::optional<FloorLayout> ParseFloor(const std::vector<std::string>& rows,
                                      const std::vector<std::string>& paths, std::string& error) {
    FloorLayout floor;
    // The tiles have to be read before any path, because ParsePoint looks places up in them. An
    // empty list of paths is no fault and gives a floor without queues.
    if (!ParseTiles(rows, floor, error)) return std::nullopt;
    std::set<std::pair<int, int>> taken;
    for (size_t p = 0; p < paths.size(); ++p) {
        FloorPath path;
        if (!ParsePath(paths[p], "path " + std::to_string(p), floor, taken, path, error))
            return std::nullopt;
        floor.paths.push_back(path);
    }
    return floor;
}

}  // namespace ph
