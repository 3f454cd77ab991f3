/*
 * Turns the params of a floor entry into objects under the floor's object. ReadParams checks the
 * params, ParseFloor decodes the text into a FloorLayout, and MakeTiles and MakePaths then build
 * from that layout. Both place their objects through one FloorPlacer, so a queue's place lands
 * exactly on its tile. Parsing is complete before the first object is made, so a fault in the
 * notation leaves no half-built floor behind.
 */
#include "game/passenger/FloorGenerator.h"

#include <algorithm>
#include <optional>

#include "game/passenger/FloorNotation.h"
#include "game/passenger/FloorParams.h"
#include "game/passenger/GridFloor.h"
#include "game/passenger/SortPoint.h"
#include "game/passenger/SorterPath.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/ContentGenerators.h"

namespace ph {
namespace {

// A missing key passes, which is what makes "paths" optional; ReadParams tests for the required
// "rows" itself. A key that is present must be an array holding strings only, and an empty array
// passes too.
bool ListOfText(const Json& params, const char* key) {
    auto it = params.find(key);
    return it == params.end() ||
           (it->is_array() &&
            std::all_of(it->begin(), it->end(), [](const Json& l) { return l.is_string(); }));
}

// The params, checked; nothing when the rows or paths cannot be read. A bad width or template
// name is reported and the floor is still laid out (with the default), so one load shows every
// fault.
std::optional<FloorParams> ReadParams(ContentBuild& build, const Json& params) {
    if (!params.is_object()) {
        build.Error("expected an object with \"rows\"");
        return std::nullopt;
    }
    FloorParams p;
    LoadParams(params, p, build, "floor parameter");
    if (!params.contains("rows")) {
        build.Error("a floor needs \"rows\": a list of rows of tiles");
        return std::nullopt;
    }
    if (!ListOfText(params, "rows") || !ListOfText(params, "paths")) return std::nullopt;
    // The range is written as a positive test and then negated so that a NaN width is reported as
    // well, since both comparisons with NaN are false. Without a "width" key the default is not
    // tested.
    if (params.contains("width") && !(p.width > 0 && p.width <= kMaxCellSpacing))
        build.ErrorAt("width", kCellSpacingRange);
    return p;
}

// Where row r, column c of the floor stands, relative to the floor's object.
struct FloorPlacer {
    // Borrowed, not owned: the layout must outlive the placer. GenerateFloor keeps both on its
    // stack for the whole build.
    const FloorLayout& floor;
    float width;
    Json At(int r, int c) const {
        const Vector3 p = FloorTilePosition(floor, r, c, width);
        return {{"position", Json::array({p.x, p.y, p.z})}};
    }
};

// Tiles t<r>c<c>, and block_t<r>c<c> on each "#" tile; false once a copy failed.
bool MakeTiles(ContentBuild& build, GameObject& floorObject, const FloorParams& params,
               const FloorLayout& floor, const FloorPlacer& placer) {
    for (const FloorTile& tile : floor.tiles) {
        // A hole makes no object, but the names of its neighbours do not shift: the row ". _ ."
        // gives t0c0 and t0c2.
        if (!tile.exists) continue;
        const std::string name = FloorTileName(tile.row, tile.col);
        if (!build.TemplateCopy<GridFloor>(params.tile, name, placer.At(tile.row, tile.col),
                                           &floorObject.transform(), "tile"))
            return false;
        if (!tile.blocked) continue;
        // The block is a sibling of its tile, not a child: both hang from the floor's object, so
        // the same relative position puts them on one spot.
        Json block = {{"template", params.blocker},
                      {"name", "block_" + name},
                      {"transform", placer.At(tile.row, tile.col)}};
        if (!build.Object(block, &floorObject.transform())) return false;
    }
    return true;
}

// Path i as the object path<i> with its places path<i>p<j>, head first.
void MakePaths(ContentBuild& build, GameObject& floorObject, const FloorParams& params,
               const FloorLayout& floor, const FloorPlacer& placer) {
    for (size_t p = 0; p < floor.paths.size(); ++p) {
        const FloorPath& path = floor.paths[p];
        const std::string pathName = "path" + std::to_string(p);
        GameObject* pathObject = build.Object(
            {{"name", pathName}, {"components", Json::array({{{"type", "SorterPath"}}})}},
            &floorObject.transform());
        // A failed object ends the work for the later paths too, not just for this one.
        if (!pathObject) return;
        pathObject->GetComponent<SorterPath>()->direction = path.direction;
        for (size_t i = 0; i < path.points.size(); ++i) {
            const FloorPoint& fp = path.points[i];
            // The movable flag picks the template, and the fields set below then overwrite
            // whatever the template held for them. The places are made head first, so for path 0
            // the head is path0p0 and the next one back is path0p1.
            auto* point = build.TemplateCopy<SortPoint>(
                fp.movable ? params.movablePoint : params.point, pathName + "p" + std::to_string(i),
                placer.At(fp.row, fp.col), &pathObject->transform(), "point");
            if (!point) return;
            point->isMovable = fp.movable;
            point->isInput = fp.input;
            point->isOutput = fp.output;
            // Both colours are written even where there is no gate or passenger. They are then
            // just the layout's default, Blue, and mean nothing unless isOutput or
            // withInitalPassenger is set.
            point->OutputColor = fp.outputColor;
            point->withInitalPassenger = fp.withPassenger;
            point->InitalPassengerColor = fp.passengerColor;
        }
    }
}

void GenerateFloor(ContentBuild& build, GameObject& floorObject, const Json& json) {
    std::optional<FloorParams> params = ReadParams(build, json);
    if (!params) return;
    std::string error;
    std::optional<FloorLayout> floor = ParseFloor(params->rows, params->paths, error);
    if (!floor) {
        build.Error(error);
        return;
    }
    const FloorPlacer placer{*floor, params->width};
    // Tiles come first, and a failed tile or block copy skips the paths altogether, so no queue is
    // built on an incomplete floor.
    if (MakeTiles(build, floorObject, *params, *floor, placer))
        MakePaths(build, floorObject, *params, *floor, placer);
}

}  // namespace

void RegisterFloorGenerator() {
    ContentGenerators::Register("passengerFloor", GenerateFloor);
}

}  // namespace ph
