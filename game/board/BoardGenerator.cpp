#include "game/board/BoardGenerator.h"

#include <algorithm>
#include <map>
#include <optional>

#include "game/board/BoardNotation.h"
#include "game/board/BoardParams.h"
#include "game/board/BoxControl.h"
#include "game/board/GridControl.h"
#include "game/board/StoneControl.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/ContentGenerators.h"

namespace ph {
namespace {

// The cells one stone covers: one cell, or every cell of its label.
struct StoneGroup {
    std::vector<GridControl*> cells;
    int minR = 1 << 30, maxR = -1, minC = 1 << 30, maxC = -1;

    void Add(GridControl* cell, int row, int col) {
        cells.push_back(cell);
        minR = std::min(minR, row);
        maxR = std::max(maxR, row);
        minC = std::min(minC, col);
        maxC = std::max(maxC, col);
    }
};

// Lays one session out under its object: where each cell stands, and the stones met on the way.
class BoardLayoutBuild {
  public:
    BoardLayoutBuild(ContentBuild& build, GameObject& session, const BoardParams& params,
                     const BoardLayout& board)
        : build_(build), session_(session), params_(params), board_(board) {}

    // Cells and crates; false once a template copy failed.
    bool Cells() {
        for (const BoardCell& cell : board_.cells) {
            const std::string name =
                "r" + std::to_string(cell.row) + "c" + std::to_string(cell.col);
            const float r = static_cast<float>(cell.row), c = static_cast<float>(cell.col);
            if (cell.box) {
                // A crate where there is no cell: a prop beside the play, named after its place.
                if (!build_.TemplateCopy<BoxControl>(params_.box, "box_" + name, At(r, c),
                                                     &session_.transform(), "box"))
                    return false;
                continue;
            }
            if (!cell.exists) continue;
            auto* grid = build_.TemplateCopy<GridControl>(params_.cell, name, At(r, c),
                                                          &session_.transform(), "cell");
            if (!grid) return false;
            SetCell(*grid, cell);
            if (cell.stone)
                (cell.stoneLabel.empty() ? single_.emplace_back() : labelled_[cell.stoneLabel])
                    .Add(grid, cell.row, cell.col);
        }
        return true;
    }

    // One stone per unlabelled stone cell ("stone<i>") and per label ("stone_<label>"), placed
    // and stretched over its cells.
    void Stones() {
        std::vector<std::pair<std::string, StoneGroup*>> stones;
        for (size_t i = 0; i < single_.size(); ++i)
            stones.emplace_back("stone" + std::to_string(i), &single_[i]);
        for (auto& [label, group] : labelled_)
            stones.emplace_back("stone_" + label, &group);
        for (auto& [name, group] : stones) {
            const float r = float(group->minR + group->maxR) / 2;
            const float c = float(group->minC + group->maxC) / 2;
            Json placement = At(r, c);
            placement["scale"] = Json::array(
                {float(group->maxC - group->minC + 1), 1, float(group->maxR - group->minR + 1)});
            auto* stone = build_.TemplateCopy<StoneControl>(params_.stone, name, placement,
                                                            &session_.transform(), "stone");
            if (!stone) return;
            for (GridControl* g : group->cells)
                stone->relatedGrids.emplace_back(g);
        }
    }

  private:
    // The placement of row r, column c relative to the session.
    Json At(float r, float c) const {
        Vector3 p = BoardCellPosition(board_, r, c, params_.spacing);
        return {{"position", Json::array({p.x, p.y, p.z})}};
    }

    static void SetCell(GridControl& grid, const BoardCell& cell) {
        grid.initalCharacter = cell.figure;
        grid.withCharacter = cell.figure;
        grid.isRainbow = cell.rainbow;
        grid.isRandomColor = cell.randomColor;
        grid.characterColor = cell.color;
        grid.withBomb = cell.bomb;
        grid.bombStep = cell.bombSteps;
        grid.withCage = cell.caged;
        grid.withKey = cell.key;
    }

    ContentBuild& build_;
    GameObject& session_;
    const BoardParams& params_;
    const BoardLayout& board_;
    std::map<std::string, StoneGroup> labelled_;
    std::vector<StoneGroup> single_;
};

// The params, checked; nothing when the rows cannot be read. A bad spacing or template name is
// reported and the board is still laid out (with the default), so one load shows every fault.
std::optional<BoardParams> ReadParams(ContentBuild& build, const Json& params) {
    if (!params.is_object()) {
        build.Error("expected an object with \"rows\"");
        return std::nullopt;
    }
    const auto rows = params.find("rows");
    if (rows == params.end() || !rows->is_array()) {
        build.Error("a board needs \"rows\": a list of rows of tokens");
        return std::nullopt;
    }
    BoardParams p;
    LoadParams(params, p, build, "board parameter");
    if (params.contains("spacing") && !(p.spacing > 0 && p.spacing <= kMaxCellSpacing))
        build.ErrorAt("spacing", kCellSpacingRange);
    const bool textRows =
        std::all_of(rows->begin(), rows->end(), [](const Json& r) { return r.is_string(); });
    if (!textRows) return std::nullopt;
    return p;
}

void GenerateBoard(ContentBuild& build, GameObject& session, const Json& json) {
    std::optional<BoardParams> params = ReadParams(build, json);
    if (!params) return;
    std::string error;
    std::optional<BoardLayout> board = ParseBoard(params->rows, error);
    if (!board) {
        build.ErrorAt("rows", error);
        return;
    }
    BoardLayoutBuild layout(build, session, *params, *board);
    if (layout.Cells()) layout.Stones();
}

}  // namespace

void RegisterBoardGenerator() {
    ContentGenerators::Register("board", GenerateBoard);
}

}  // namespace ph
