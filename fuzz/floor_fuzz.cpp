// The passenger floor notation and its generator on any text: the lines before the first empty
// line are the rows, the lines after it the paths. A floor either decodes within the size a
// level may have, with every place on a free tile of its own, or is refused with a message; the
// generator builds exactly the floor that decodes (its tiles, blockers and paths) and refuses,
// naming the file, what does not. It never crashes. No callback of what is built runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzScene.h"
#include "game/passenger/FloorNotation.h"

namespace ph {
namespace {

// Every place of a decoded floor stands on a tile that exists, is free, and holds no other.
void CheckLayout(const FloorLayout& floor) {
    if (floor.rows < 1 || floor.rows > kMaxFloorSide || floor.cols < 1 ||
        floor.cols > kMaxFloorSide ||
        floor.tiles.size() != static_cast<size_t>(floor.rows * floor.cols))
        std::abort();
    std::set<std::pair<int, int>> taken;
    for (const FloorPath& path : floor.paths) {
        if (path.points.empty()) std::abort();
        for (const FloorPoint& p : path.points) {
            if (p.row < 0 || p.row >= floor.rows || p.col < 0 || p.col >= floor.cols) std::abort();
            const FloorTile& tile = floor.at(p.row, p.col);
            if (!tile.exists || tile.blocked || !taken.insert({p.row, p.col}).second) std::abort();
        }
    }
}

// The objects the generator should make under the floor: a tile per existing tile, a blocker per
// blocked one, a path object per path (its places are its children).
size_t ExpectedChildren(const FloorLayout& floor) {
    size_t n = floor.paths.size();
    for (const FloorTile& t : floor.tiles)
        n += (t.exists ? 1 : 0) + (t.exists && t.blocked ? 1 : 0);
    return n;
}

void Generate(const std::vector<std::string>& rows, const std::vector<std::string>& paths,
              const std::optional<FloorLayout>& floor) {
    const Json doc = {{"objects", Json::array({{{"name", "Floor"},
                                                {"generate", "passengerFloor"},
                                                {"params", {{"rows", rows}, {"paths", paths}}}}})}};
    BuildFuzzScene(doc, [&](bool built, const std::vector<std::string>& errors,
                            const std::vector<GameObject*>& roots) {
        if (built != floor.has_value()) std::abort();  // the generator and the notation disagree
        if (!built && errors.empty()) std::abort();
        for (const auto& e : errors)
            if (e.rfind("scenes/Fuzz.json: ", 0) != 0 && e.rfind("templates/", 0) != 0)
                std::abort();
        if (built) {
            if (roots.size() != 1) std::abort();
            if (static_cast<size_t>(roots[0]->transform().childCount()) != ExpectedChildren(*floor))
                std::abort();
        }
    });
}

}  // namespace
}  // namespace ph

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ph;
    if (!FuzzContentReady()) return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> rows, paths;
    bool inPaths = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() && !inPaths) {
            inPaths = true;
            continue;
        }
        (inPaths ? paths : rows).push_back(line);
    }
    std::string error;
    std::optional<FloorLayout> floor = ParseFloor(rows, paths, error);
    if (floor)
        CheckLayout(*floor);
    else if (error.empty())
        std::abort();  // a refusal always says why
    // JSON text must be UTF-8; other bytes are the content reader's business, not the floor's.
    try {
        (void)Json(rows).dump();
        (void)Json(paths).dump();
    } catch (const Json::exception&) {
        return 0;
    }
    Generate(rows, paths, floor);
    return 0;
}
