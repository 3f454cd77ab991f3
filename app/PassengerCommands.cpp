/*
 * Lets a script supply the floor of a passenger level. The `floor` command parses its block and
 * parks it in a single pending slot; a scene filter on Content later writes it into the first
 * passenger floor of a loaded scene's JSON and empties the slot. The command therefore has to come
 * before the load it is meant for.
 */
#include "app/PassengerCommands.h"

#include <optional>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "game/GameTypes.h"
#include "game/passenger/FloorNotation.h"
#include "platform/content/Content.h"

namespace ph {
namespace {

// The floor the script asked for the next passenger level load.
struct PendingFloor {
    std::vector<std::string> rows;
    std::vector<std::string> paths;
};

// One slot for the whole process: a second `floor` before the load overwrites the first.
std::optional<PendingFloor>& Pending() {
    static std::optional<PendingFloor> pending;
    return pending;
}

// Also strips '\r', so scripts with Windows line ends give the same rows. A line of blanks alone
// becomes empty.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Puts the pending floor in place of the scene's first passenger floor. True when it had one.
bool Replace(Json& list) {
    // Searches depth first and stops at the first match, so later passenger floors in the scene
    // keep their own tiles.
    if (!list.is_array()) return false;
    for (Json& e : list) {
        if (!e.is_object()) continue;
        if (e.contains("generate") && e["generate"] == "passengerFloor") {
            Json& params = e["params"];
            // Missing or malformed params become an empty object; in an existing object only rows
            // and paths are overwritten.
            if (!params.is_object()) params = Json::object();
            params["rows"] = Pending()->rows;
            params["paths"] = Pending()->paths;
            return true;
        }
        if (e.contains("children") && Replace(e["children"])) return true;
    }
    return false;
}

}  // namespace

void RegisterPassengerCommands() {
    static bool done = false;
    // A second call would add the scene filter again.
    if (done) return;
    done = true;

    Content::AddSceneFilter([](Json& doc, const std::string&) {
        // The slot is emptied only after a replacement, so a scene without a passenger floor, such
        // as a boot scene loaded first, leaves it for a later load.
        if (Pending() && doc.contains("objects") && Replace(doc["objects"])) Pending().reset();
    });
    ScenarioExtensions::AddCommand(
        {"floor", "floor",
         "starts a passenger floor block: rows of tiles and path lines follow up to `end`; it "
         "replaces the floor of the next passenger level loaded",
         true, [](Scenario&, const ScenarioLine& l) {
             if (!l.args.empty()) throw WrongCommand("usage: floor (then rows and paths, `end`)");
             PendingFloor floor;
             for (const std::string& raw : l.block) {
                 std::string line = Trim(raw);
                 if (line.empty()) continue;
                 (IsFloorPathLine(line) ? floor.paths : floor.rows).push_back(line);
             }
             std::string error;
             // Parsing here reports a bad floor at the script's own line rather than at the load.
             // It throws before the slot is touched.
             if (!ParseFloor(floor.rows, floor.paths, error))
                 throw WrongCommand("passenger floor: " + error);
             Pending() = std::move(floor);
         }});
    ScenarioExtensions::AddHelp(
        "Floors: . tile, # blocked tile, _ no tile; path lines <Forward|Backward|Left|Right|None> "
        "then places head first, t<row>c<col> with flags :in :move :out=<colour> :<passenger "
        "colour> (Blue Red Green Yellow); tiles are t<row>c<col>, paths path<i>, places "
        "path<i>p<j>.");
}

}  // namespace ph
