#include "game/passenger/FloorGenerator.h"

#include <algorithm>

#include "game/passenger/FloorNotation.h"
#include "game/passenger/GridFloor.h"
#include "game/passenger/SortPoint.h"
#include "game/passenger/SorterPath.h"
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

// A list of strings under `key`; false (with an error) when it is something else.
bool Lines(ContentBuild& build, const Json& params, const char* key,
           std::vector<std::string>& out) {
    auto it = params.find(key);
    if (it == params.end()) return true;
    bool ok = it->is_array();
    if (ok)
        for (const auto& line : *it) {
            if (!line.is_string()) {
                ok = false;
                break;
            }
            out.push_back(line.get<std::string>());
        }
    if (!ok) {
        build.Enter(key);
        build.Error("expected a list of strings");
        build.Leave();
    }
    return ok;
}

void GenerateFloor(ContentBuild& build, GameObject& floorObject, const Json& params) {
    if (!params.is_object()) {
        build.Error("expected an object with \"rows\"");
        return;
    }
    static const char* const kKeys[] = {"rows",    "paths", "width",       "tile",
                                        "blocker", "point", "movablePoint"};
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys)) {
            build.Enter(it.key());
            build.Error(
                "unknown floor parameter (rows, paths, width, tile, blocker, point, movablePoint)");
            build.Leave();
        }
    }
    std::vector<std::string> rows, paths;
    if (!params.contains("rows")) {
        build.Error("a floor needs \"rows\": a list of rows of tiles");
        return;
    }
    if (!Lines(build, params, "rows", rows) || !Lines(build, params, "paths", paths)) return;
    float width = 1;
    if (auto w = params.find("width"); w != params.end()) {
        if (w->is_number() && w->get<float>() > 0) {
            width = w->get<float>();
        } else {
            build.Enter("width");
            build.Error("expected a positive number");
            build.Leave();
        }
    }
    const std::string tileTemplate = TextParam(build, params, "tile", "FloorTile");
    const std::string blockTemplate = TextParam(build, params, "blocker", "FloorBlock");
    const std::string pointTemplate = TextParam(build, params, "point", "SortPoint");
    const std::string movableTemplate =
        TextParam(build, params, "movablePoint", "MovableSortPoint");

    std::string error;
    auto floor = ParseFloor(rows, paths, error);
    if (!floor) {
        build.Error(error);
        return;
    }
    const float halfCols = (static_cast<float>(floor->cols) - 1) / 2;
    const float halfRows = (static_cast<float>(floor->rows) - 1) / 2;
    auto place = [&](int r, int c) {
        return Json::array({(float(c) - halfCols) * width, 0, (halfRows - float(r)) * width});
    };

    for (const FloorTile& tile : floor->tiles) {
        if (!tile.exists) continue;
        const std::string name = FloorTileName(tile.row, tile.col);
        Json entry = {{"template", tileTemplate},
                      {"name", name},
                      {"transform", {{"position", place(tile.row, tile.col)}}}};
        GameObject* go = build.Object(entry, &floorObject.transform());
        if (!go) return;
        if (!go->GetComponent<GridFloor>()) {
            build.Error("the tile template \"" + tileTemplate + "\" has no GridFloor");
            return;
        }
        if (!tile.blocked) continue;
        Json block = {{"template", blockTemplate},
                      {"name", "block_" + name},
                      {"transform", {{"position", place(tile.row, tile.col)}}}};
        if (!build.Object(block, &floorObject.transform())) return;
    }

    for (size_t p = 0; p < floor->paths.size(); ++p) {
        const FloorPath& path = floor->paths[p];
        const std::string pathName = "path" + std::to_string(p);
        GameObject* pathObject = build.Object(
            {{"name", pathName}, {"components", Json::array({{{"type", "SorterPath"}}})}},
            &floorObject.transform());
        if (!pathObject) return;
        pathObject->GetComponent<SorterPath>()->direction = path.direction;
        for (size_t i = 0; i < path.points.size(); ++i) {
            const FloorPoint& fp = path.points[i];
            const std::string& t = fp.movable ? movableTemplate : pointTemplate;
            Json entry = {{"template", t},
                          {"name", pathName + "p" + std::to_string(i)},
                          {"transform", {{"position", place(fp.row, fp.col)}}}};
            GameObject* go = build.Object(entry, &pathObject->transform());
            if (!go) return;
            auto* point = go->GetComponent<SortPoint>();
            if (!point) {
                build.Error("the point template \"" + t + "\" has no SortPoint");
                return;
            }
            point->isMovable = fp.movable;
            point->isInput = fp.input;
            point->isOutput = fp.output;
            point->OutputColor = fp.outputColor;
            point->withInitalPassenger = fp.withPassenger;
            point->InitalPassengerColor = fp.passengerColor;
        }
    }
}

}  // namespace

void RegisterFloorGenerator() {
    ContentGenerators::Register("passengerFloor", GenerateFloor);
}

}  // namespace ph
