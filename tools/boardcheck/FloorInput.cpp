/*
 * Turns floors into NamedFloor lists by two routes: text blocks go through ParseFloor, while
 * scenes are built in the engine, run until physics has stepped, and then read back live. Both
 * scene routes reset the engine before they load. Input that cannot be read or built ends in a
 * BadInput exception.
 */
#include "tools/boardcheck/FloorInput.h"

#include <fstream>
#include <sstream>

#include "game/passenger/FloorNotation.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/LiveFloor.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "tools/boardcheck/BoardInput.h"

namespace ph {
namespace {

Json ReadScene(const std::string& path) {
    // Exceptions are off and comments allowed: malformed text gives a discarded value, which the
    // callers' is_object() tests turn away.
    return Json::parse(ReadText(path), nullptr, false, true);
}

bool HoldsFloor(const Json& list) {
    if (!list.is_array()) return false;
    for (const Json& e : list) {
        // value() throws on anything but an object, so other entries are passed over first.
        if (!e.is_object()) continue;
        if (e.value("generate", "") == "passengerFloor") return true;
        if (e.contains("children") && HoldsFloor(e["children"])) return true;
    }
    return false;
}

// The floor of the scene just built, once a physics step has let its tiles learn what stands
// on them.
std::vector<NamedFloor> LoadedFloor(const std::string& name) {
    if (!FindObjectOfType<GridManagerQueue>()) return {};
    // A frame may run no physics step, so up to ten are tried, stopping at the first that does.
    for (int k = 0; k < 10; ++k) {
        Engine::Get().Frame(1.0 / 60);
        if (Engine::Get().physicsStepsLastFrame() > 0) break;
    }
    return {{name, ReadLiveFloor().floor}};
}

}  // namespace

bool IsFloorFile(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::string t = Trimmed(line);
        if (t.empty() || t[0] == '#') continue;
        // The whole first word must match: "floor A" and a bare "floor" pass, "floors" does not.
        // An unreadable file yields no lines and so false.
        return t.substr(0, t.find(' ')) == "floor";
    }
    return false;
}

std::vector<NamedFloor> ReadFloorFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw BadInput(path + ": cannot read the file");
    std::vector<NamedFloor> out;
    std::vector<std::string> rows, paths;
    std::string line, name;
    int lineNo = 0, floorLine = 0;
    bool inFloor = false;
    auto where = [&](int n) { return path + ":" + std::to_string(n) + ": "; };
    while (std::getline(in, line)) {
        ++lineNo;
        std::string t = Trimmed(line);
        // Blank lines and # comments are skipped by the test further down only between floors;
        // within one, every line that is not blank or `end` goes to the notation.
        if (inFloor) {
            if (t == "end") {
                std::string error;
                auto layout = ParseFloor(rows, paths, error);
                if (!layout) throw BadInput(where(floorLine) + name + ": " + error);
                out.push_back({name, RuleFloorFromLayout(*layout)});
                inFloor = false;
            } else if (!t.empty()) {
                (IsFloorPathLine(t) ? paths : rows).push_back(t);
            }
            continue;
        }
        if (t.empty() || t[0] == '#') continue;
        std::istringstream words(t);
        std::string cmd, arg;
        words >> cmd >> arg;
        if (cmd != "floor") throw BadInput(where(lineNo) + "expected floor, found \"" + cmd + "\"");
        inFloor = true;
        floorLine = lineNo;
        // The number counts the floors already finished, named ones too: an unnamed floor after
        // one named A becomes Floor2.
        name = arg.empty() ? "Floor" + std::to_string(out.size() + 1) : arg;
        rows.clear();
        paths.clear();
    }
    if (inFloor) throw BadInput(where(floorLine) + name + ": no `end` line");
    return out;
}

std::vector<NamedFloor> FloorOfBuild(int index) {
    const std::string& name = Engine::Get().sceneNames()[size_t(index)];
    // Looks at the file alone first, so a scene without a floor leaves the engine as it was.
    if (!IsFloorScene(Content::dir() + "/scenes/" + name + ".json")) return {};
    Engine::Get().Reset();
    if (!Engine::Get().LoadSceneNow(index))
        throw BadInput("scenes/" + name + ".json did not load:" + ContentErrors());
    return LoadedFloor(name);
}

bool IsFloorScene(const std::string& path) {
    if (!std::ifstream(path)) return false;
    Json doc = ReadScene(path);
    // A document without "objects" gives a null here, which HoldsFloor answers with false.
    return doc.is_object() && HoldsFloor(doc.value("objects", Json()));
}

std::vector<NamedFloor> FloorSceneFile(const std::string& path) {
    Json doc = ReadScene(path);
    if (!doc.is_object()) throw BadInput(path + ": not a JSON document of a scene");
    Engine::Get().Reset();
    if (!Content::BuildScene(doc, path)) throw BadInput(path + " did not load:" + ContentErrors());
    // Without a slash npos + 1 wraps to 0 and the whole path is kept; "a/Level3.json" ends up as
    // "Level3".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 5 && name.substr(name.size() - 5) == ".json") name.resize(name.size() - 5);
    auto floors = LoadedFloor(name);
    // A file asked for by path must have a floor, whereas FloorOfBuild returns an empty list.
    if (floors.empty()) throw BadInput(path + ": no floor controller (GridManagerQueue)");
    return floors;
}

}  // namespace ph
