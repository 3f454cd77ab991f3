#include "game/board/BoardGenerator.h"

#include <map>

#include "game/board/BoardNotation.h"
#include "game/board/BoxControl.h"
#include "game/board/GridControl.h"
#include "game/board/StoneControl.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/ContentGenerators.h"

namespace ph {
namespace {

std::string TextParam(ContentBuild& build, const Json& params, const char* key,
                      const char* fallback) {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    build.Enter(key);
    build.Error("expected a template name");
    build.Leave();
    return fallback;
}

void GenerateBoard(ContentBuild& build, GameObject& session, const Json& params) {
    if (!params.is_object()) {
        build.Error("expected an object with \"rows\"");
        return;
    }
    for (auto it = params.begin(); it != params.end(); ++it) {
        const std::string& k = it.key();
        if (k != "rows" && k != "spacing" && k != "cell" && k != "stone" && k != "box") {
            build.Enter(k);
            build.Error("unknown board parameter (rows, spacing, cell, stone, box)");
            build.Leave();
        }
    }
    auto rowsIt = params.find("rows");
    if (rowsIt == params.end() || !rowsIt->is_array()) {
        build.Error("a board needs \"rows\": a list of rows of tokens");
        return;
    }
    std::vector<std::string> rows;
    for (const auto& r : *rowsIt) {
        if (!r.is_string()) {
            build.Enter("rows");
            build.Error("every row is a string of tokens");
            build.Leave();
            return;
        }
        rows.push_back(r.get<std::string>());
    }
    float spacing = 1;
    if (auto s = params.find("spacing"); s != params.end()) {
        build.Enter("spacing");
        float w = 0;
        if (LoadFloat(*s, w, build, "a positive number")) {
            if (w > 0)
                spacing = w;
            else
                build.Error("expected a positive number");
        }
        build.Leave();
    }
    const std::string cellTemplate = TextParam(build, params, "cell", "Cell");
    const std::string stoneTemplate = TextParam(build, params, "stone", "Stone");
    const std::string boxTemplate = TextParam(build, params, "box", "Box");

    std::string error;
    auto board = ParseBoard(rows, error);
    if (!board) {
        build.Enter("rows");
        build.Error(error);
        build.Leave();
        return;
    }

    auto place = [&](float r, float c) {
        Vector3 p = BoardCellPosition(*board, r, c, spacing);
        return Json::array({p.x, p.y, p.z});
    };

    struct StoneGroup {
        std::vector<GridControl*> cells;
        int minR = 1 << 30, maxR = -1, minC = 1 << 30, maxC = -1;
    };
    std::map<std::string, StoneGroup> labelled;
    std::vector<StoneGroup> single;

    for (const BoardCell& cell : board->cells) {
        std::string name = "r";  // built in steps: GCC 12 misreads chains of + at -O3
        name += std::to_string(cell.row);
        name += 'c';
        name += std::to_string(cell.col);
        if (cell.box) {
            // A crate where there is no cell: a prop beside the play, named after its place.
            Json crate = {{"template", boxTemplate},
                          {"name", "box_" + name},
                          {"transform", {{"position", place(float(cell.row), float(cell.col))}}}};
            GameObject* go = build.Object(crate, &session.transform());
            if (!go) return;
            if (!go->GetComponent<BoxControl>()) {
                build.Error("the box template \"" + boxTemplate + "\" has no BoxControl");
                return;
            }
            continue;
        }
        if (!cell.exists) continue;
        Json entry = {{"template", cellTemplate},
                      {"name", name},
                      {"transform", {{"position", place(float(cell.row), float(cell.col))}}}};
        GameObject* go = build.Object(entry, &session.transform());
        if (!go) return;
        auto* grid = go->GetComponent<GridControl>();
        if (!grid) {
            build.Error("the cell template \"" + cellTemplate + "\" has no GridControl");
            return;
        }
        grid->initalCharacter = cell.figure;
        grid->withCharacter = cell.figure;
        grid->isRainbow = cell.rainbow;
        grid->isRandomColor = cell.randomColor;
        grid->characterColor = cell.color;
        grid->withBomb = cell.bomb;
        grid->bombStep = cell.bombSteps;
        grid->withCage = cell.caged;
        grid->withKey = cell.key;
        if (cell.stone) {
            StoneGroup& g =
                cell.stoneLabel.empty() ? single.emplace_back() : labelled[cell.stoneLabel];
            g.cells.push_back(grid);
            g.minR = std::min(g.minR, cell.row);
            g.maxR = std::max(g.maxR, cell.row);
            g.minC = std::min(g.minC, cell.col);
            g.maxC = std::max(g.maxC, cell.col);
        }
    }

    std::vector<std::pair<std::string, StoneGroup*>> stones;
    for (size_t i = 0; i < single.size(); ++i)
        stones.emplace_back("stone" + std::to_string(i), &single[i]);
    for (auto& [label, group] : labelled)
        stones.emplace_back("stone_" + label, &group);
    for (auto& [name, group] : stones) {
        float r = float(group->minR + group->maxR) / 2, c = float(group->minC + group->maxC) / 2;
        Json entry = {{"template", stoneTemplate},
                      {"name", name},
                      {"transform",
                       {{"position", place(r, c)},
                        {"scale", Json::array({float(group->maxC - group->minC + 1), 1,
                                               float(group->maxR - group->minR + 1)})}}}};
        GameObject* go = build.Object(entry, &session.transform());
        if (!go) return;
        auto* stone = go->GetComponent<StoneControl>();
        if (!stone) {
            build.Error("the stone template \"" + stoneTemplate + "\" has no StoneControl");
            return;
        }
        for (GridControl* g : group->cells)
            stone->relatedGrids.emplace_back(g);
    }
}

}  // namespace

void RegisterBoardGenerator() {
    ContentGenerators::Register("board", GenerateBoard);
}

}  // namespace ph
