/*
 * Turns board files and level scenes into lists of NamedBoard. A board file is read line by line
 * and laid out directly; a scene has its board entries checked in the notation, is loaded through
 * the engine, and is then read back from the live cells. Both scene readers therefore work on the
 * engine's one loaded scene and replace whatever was loaded before. Input that cannot be used is
 * thrown as BadInput, with one exception: LevelOfBuild returns an empty list for a scene that has
 * no level, where LevelFile throws.
 */
#include "tools/boardcheck/BoardInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/board/BoardNotation.h"
#include "game/board/BoxControl.h"
#include "game/board/GridManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelScenes.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

// The board entries of a scene document, checked in the notation first, so a fault is named by
// its file, session and cell rather than by a JSON path.
void CheckBoardEntries(const Json& list, const std::string& file) {
    // A document without "objects" arrives here as a null value and is passed over without an
    // error. Entries are searched at any depth, through their "children".
    if (!list.is_array()) return;
    for (const Json& e : list) {
        if (!e.is_object()) continue;
        if (e.value("generate", "") == "board" && e.contains("params") &&
            e["params"].contains("rows") && e["params"]["rows"].is_array()) {
            std::vector<std::string> rows;
            // A row that is not a string becomes an empty one instead of being dropped, so the
            // rows after it keep their place in the board.
            for (const Json& r : e["params"]["rows"])
                rows.push_back(r.is_string() ? r.get<std::string>() : "");
            std::string error;
            if (!ParseBoard(rows, error))
                throw BadInput(file + ": " + e.value("name", "a session") + ": " + error);
        }
        if (e.contains("children")) CheckBoardEntries(e["children"], file);
    }
}

// The sessions of the level scene that is loaded now, each taken over by the board controller as
// the session controller does it, and read back from the game's own cells.
std::vector<NamedBoard> SessionsOfLoadedLevel(const std::string& level, int buildIndex) {
    auto* levels = FindObjectOfType<LevelManager>();
    auto* board = FindObjectOfType<GridManager>();
    if (!levels || !board) return {};
    std::vector<NamedBoard> out;
    for (const SessionDic& dic : levels->sessionDics) {
        if (!dic.session) throw BadInput(level + ": a session of the level has no template");
        GameObject* copy = Instantiate(*dic.session);
        copy->SetActive(true);
        // The copy is made active and handed to the controller before anything is read, because
        // RuleBoardFromLive reads the controller's cells and not the template's.
        board->CheckNewSession(copy);
        out.push_back({level + "/" + dic.session->name, RuleBoardFromLive(*board), buildIndex,
                       dic.isHard, int(copy->GetComponentsInChildren<BoxControl>(true).size())});
        // Switched off once it has been read, so that this copy is no longer active when the next
        // session is taken over.
        copy->SetActive(false);
    }
    board->CheckNewSession(nullptr);
    return out;
}

}  // namespace

std::string Trimmed(const std::string& s) {
    // Stripping "\r" makes files with Windows line ends read like others. For "  R B " the first
    // and last kept places are 2 and 4, so three characters remain; a blank line gives an empty
    // string.
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps the bytes as they stand in the file, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BadInput(path + ": cannot read the file");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ContentErrors() {
    std::string text;
    for (const auto& e : Content::errors())
        text += "\n  " + e;
    return text;
}

// A small state machine: outside a session it reads commands, inside one it collects rows until
// `end`. Family and spacing hold for every session closed after them, until they are set again.
std::vector<NamedBoard> ReadBoardFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw BadInput(path + ": cannot read the file");
    std::vector<NamedBoard> out;
    CharacterType family = CharacterType::VariousObjects;
    float spacing = 1;
    std::string line;
    int lineNo = 0, sessionLine = 0;
    bool inSession = false;
    std::string sessionName;
    std::vector<std::string> rows;
    auto where = [&](int n) { return path + ":" + std::to_string(n) + ": "; };
    while (std::getline(in, line)) {
        ++lineNo;
        std::string t = Trimmed(line);
        // This branch comes before the comment test on purpose. Inside a session "#" is a stone of
        // the notation, so a row may begin with it and must not be skipped as a comment.
        if (inSession) {
            if (t == "end") {
                std::string error;
                auto layout = ParseBoard(rows, error);
                // The place named is the `session` line, as the rows are parsed together only once
                // `end` is reached.
                if (!layout) throw BadInput(where(sessionLine) + sessionName + ": " + error);
                int crates = int(std::count_if(layout->cells.begin(), layout->cells.end(),
                                               [](const BoardCell& c) { return c.box; }));
                out.push_back(
                    {sessionName, RuleBoardFromLayout(*layout, spacing, family), 0, false, crates});
                inSession = false;
            } else if (!t.empty()) {
                rows.push_back(t);
            }
            continue;
        }
        if (t.empty() || t[0] == '#') continue;
        std::istringstream words(t);
        std::string cmd, arg;
        words >> cmd >> arg;
        if (cmd == "family") {
            auto v = EnumInfoFor<CharacterType>().ValueOf(arg);
            if (!v) throw BadInput(where(lineNo) + "unknown figure family \"" + arg + "\"");
            family = static_cast<CharacterType>(*v);
        } else if (cmd == "spacing") {
            // stof throws on text that is not a number. Turning that into 0 lets the one test
            // below refuse it together with zero and negative values; written as !(spacing > 0),
            // the test refuses NaN too.
            try {
                spacing = std::stof(arg);
            } catch (...) {
                spacing = 0;
            }
            if (!(spacing > 0)) throw BadInput(where(lineNo) + "a spacing is a number above 0");
        } else if (cmd == "session") {
            inSession = true;
            sessionLine = lineNo;
            // A session without a name is numbered by its place in the file, named ones included:
            // after two finished sessions it becomes Session3.
            sessionName = arg.empty() ? "Session" + std::to_string(out.size() + 1) : arg;
            rows.clear();
        } else {
            throw BadInput(where(lineNo) + "expected family, spacing or session, found \"" + cmd +
                           "\"");
        }
    }
    // The file ended inside a session, so its rows were never parsed.
    if (inSession) throw BadInput(where(sessionLine) + sessionName + ": no `end` line");
    return out;
}

std::vector<NamedBoard> LevelOfBuild(int index) {
    // The index must lie within the engine's list of scenes; it is used here without a check.
    const std::string& name = Engine::Get().sceneNames()[size_t(index)];
    std::string shown = Content::dir() + "/scenes/" + name + ".json";
    // Content files may carry comments. A file that does not parse is left to the engine's
    // loader, whose errors name the place.
    Json doc = Json::parse(ReadText(shown), nullptr, false, true);
    if (doc.is_object())
        CheckBoardEntries(doc.value("objects", Json()), "scenes/" + name + ".json");
    // The reset comes before the load because SessionsOfLoadedLevel finds its managers by type,
    // and would take one left from an earlier level just as readily.
    Engine::Get().Reset();
    if (!Engine::Get().LoadSceneNow(index))
        throw BadInput("scenes/" + name + ".json did not load:" + ContentErrors());
    // Scenes that are not levels get number 0, which keeps them out of the rules CurveFaults
    // applies per level.
    return SessionsOfLoadedLevel(name, LevelScenes::IsLevel(index) ? index : 0);
}

std::vector<NamedBoard> LevelFile(const std::string& path) {
    Json doc = Json::parse(ReadText(path), nullptr, false, true);
    if (!doc.is_object()) throw BadInput(path + ": not a JSON document of a scene");
    CheckBoardEntries(doc.value("objects", Json()), path);
    Engine::Get().Reset();
    if (!Content::BuildScene(doc, path)) throw BadInput(path + " did not load:" + ContentErrors());
    // "maps/Level07.json" becomes "Level07". Without a slash, find_last_of returns npos, and
    // adding 1 wraps it to 0, so the whole path is kept.
    std::string level = path.substr(path.find_last_of('/') + 1);
    if (level.size() > 5 && level.substr(level.size() - 5) == ".json")
        level.resize(level.size() - 5);
    auto sessions = SessionsOfLoadedLevel(level, 0);
    if (sessions.empty()) throw BadInput(path + ": not a level scene (no LevelManager)");
    return sessions;
}

}  // namespace ph
