/*
 * Keeps one shared request for the next level load and works it into that scene's JSON. The
 * `family`, `spacing` and `session` commands and the two Queue functions write to the request that
 * P() returns. A scene filter hands each scene to ApplyPending, which edits the controllers'
 * fields and the board entries; the request is cleared once a level scene has taken it. A request
 * therefore has to be queued before the load it is meant for. `check-stone` stands apart: it acts
 * at once on the running scene.
 */
#include "app/BoardCommands.h"

#include <optional>
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "game/GameTypes.h"
#include "game/board/BoardNotation.h"
#include "game/board/BoardParams.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/flow/LevelManager.h"
#include "platform/content/Content.h"
#include "platform/content/SceneComponents.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

struct PendingSession {
    std::vector<std::string> rows;
    // 0 means the camera keeps its size, which is also what a block without camSize= gets.
    float camSize = 0;
    bool hard = false;
};

// What the script asked for the next level load.
struct Pending {
    // An empty optional leaves the scene's own value alone, so a field changes only when it was
    // asked for.
    std::optional<std::string> family;
    std::optional<int> objectSet;  // which of the three VariousObjects sets, 1 to 3
    std::optional<float> spacing;
    std::vector<PendingSession> sessions;
    bool any() const { return family || objectSet || spacing || !sessions.empty(); }
};

// The static local is the single request shared by the commands, the Queue functions and the
// filter.
Pending& P() {
    static Pending p;
    return p;
}

// Walks object entries; `visit(entry, list, index, parentPath)` sees each with the list that holds
// it.
template <class F>
void Walk(Json& list, const std::string& parentPath, F&& visit) {
    // A missing or malformed list is passed over without an error, and so are entries that are not
    // objects.
    if (!list.is_array()) return;
    for (size_t i = 0; i < list.size(); ++i) {
        Json& e = list[i];
        if (!e.is_object()) continue;
        std::string name = e.contains("name") && e["name"].is_string()
                               ? e["name"].get<std::string>()
                               : "GameObject";
        // The visit comes before the children are looked up, so it may add members to the entry
        // without invalidating the list the recursion then walks.
        visit(e, list, i, parentPath);
        if (e.contains("children"))
            Walk(e["children"], parentPath.empty() ? name : parentPath + "/" + name, visit);
    }
}

// Rewrites a level scene with what the script asked. True when the scene is a level scene. The
// level's controllers may be written in the scene or come from a template copy (the shared
// level template); either way their fields are set, through an override of the copy if need be.
bool ApplyPending(Json& doc) {
    Pending& p = P();
    if (!doc.contains("objects")) return false;
    // The returned counts are added up to tell whether this is a level scene at all, so the edit
    // runs even when there is no family or set to write.
    int controllers = EditSceneComponents(doc, "GameManager", [&](Json& fields) {
        if (p.family) fields["characterType"] = *p.family;
        if (p.objectSet) {
            // SetNum goes with isFixed: the two are written together so that the chosen set
            // replaces the random one.
            fields["isFixed"] = true;
            fields["SetNum"] = *p.objectSet;
        }
    });
    controllers += EditSceneComponents(doc, "GridManager", [&](Json& fields) {
        if (p.spacing) fields["GridWidth"] = *p.spacing;
    });
    // A LevelManager alone is enough to make it a level scene, though nothing is written to it
    // yet.
    controllers += SceneHoldsComponent(doc, "LevelManager") ? 1 : 0;
    // False keeps the request queued, so a scene without these controllers can load in between and
    // not use it up.
    if (controllers == 0) return false;

    Json* sessionList = nullptr;  // the list that holds the first board session
    size_t firstSession = 0;
    std::string sessionParentPath;
    Walk(doc["objects"], "", [&](Json& e, Json& list, size_t i, const std::string& parentPath) {
        if (!e.contains("generate") || e["generate"] != "board") return;
        // The spacing is written to each board entry as well as to GridWidth above, so the boards
        // and the controller agree.
        if (p.spacing) e["params"]["spacing"] = *p.spacing;
        // Only the first board in walk order is remembered; its list and parent path decide where
        // the new sessions go. The pointer stays good because later visits change entries, not the
        // list itself.
        if (!sessionList) {
            sessionList = &list;
            firstSession = i;
            sessionParentPath = parentPath;
        }
    });
    if (p.sessions.empty()) return true;

    // The script's sessions take the place of the scene's board sessions.
    Json sessions = Json::array();
    Json dics = Json::array();
    for (size_t k = 0; k < p.sessions.size(); ++k) {
        std::string name = "Session" + std::to_string(k + 1);
        BoardParams board;
        board.rows = p.sessions[k].rows;
        if (p.spacing) board.spacing = *p.spacing;
        // Sessions start inactive and are found through their path in sessionDics. With the parent
        // path "Level/Boards", the first one is listed as "Level/Boards/Session1".
        sessions.push_back({{"name", name},
                            {"active", false},
                            {"generate", "board"},
                            {"params", DumpFields(board)}});
        std::string path = sessionParentPath.empty() ? name : sessionParentPath + "/" + name;
        dics.push_back({{"session", path},
                        {"camSize", p.sessions[k].camSize},
                        {"isHard", p.sessions[k].hard}});
    }
    if (sessionList) {
        // The list is rebuilt with the new sessions at the place of the first board, and its old
        // boards are left out. With two sessions queued, [Sky, boardA, Panel, boardB] becomes
        // [Sky, Session1, Session2, Panel].
        Json kept = Json::array();
        for (size_t i = 0; i < sessionList->size(); ++i) {
            const Json& e = (*sessionList)[i];
            bool board = e.is_object() && e.contains("generate") && e["generate"] == "board";
            if (i == firstSession)
                for (auto& s : sessions)
                    kept.push_back(s);
            if (!board) kept.push_back(e);
        }
        *sessionList = std::move(kept);
    } else {
        // With no board to replace, a new root object holds the sessions. The paths were built
        // without a parent, so each needs the prefix: "Session1" becomes "Sessions/Session1".
        doc["objects"].push_back({{"name", "Sessions"}, {"children", sessions}});
        for (auto& d : dics)
            d["session"] = "Sessions/" + d["session"].get<std::string>();
    }
    // This edit comes last because the paths in `dics` are final only after the branch above.
    EditSceneComponents(doc, "LevelManager", [&](Json& fields) { fields["sessionDics"] = dics; });
    return true;
}

// Reads the whole word or throws: "2.5" reaches the end of the text, while "2.5x" stops at the x
// and is refused. Empty text and values too large for a float fail in the extraction itself.
float ParseFloat(const std::string& text, const char* what) {
    std::istringstream in(text);
    float v = 0;
    if (!(in >> v) || !in.eof())
        throw WrongCommand(std::string("expected ") + what + ", found \"" + text + "\"");
    return v;
}

}  // namespace

// Sets the family alone and leaves a queued object set as it is. The name is not checked here, so
// the caller must pass one that CharacterType knows.
void QueueFamily(const std::string& family) {
    P().family = family;
}

// Appends one session, so call order is session order. The rows are taken as they come; the parse
// check is in the `session` command.
void QueueSessionBoard(std::vector<std::string> rows, float camSize, bool hard) {
    P().sessions.push_back({std::move(rows), camSize, hard});
}

void RegisterBoardCommands() {
    static bool done = false;
    if (done) return;
    done = true;

    // With nothing queued the scene passes through untouched. Clearing after success makes a
    // request count for one level load, so the next level gets its own content back.
    Content::AddSceneFilter([](Json& doc, const std::string&) {
        if (!P().any()) return;
        if (ApplyPending(doc)) P() = Pending{};
    });
    ScenarioExtensions::AddCommand(
        {"family", "family <VariousObjects|Cubeman|Button> [set=<1|2|3>]",
         "figure family for the next load; set= picks the objects family's set of shapes instead "
         "of a random one",
         false, [](Scenario&, const ScenarioLine& l) {
             const char* usage = "usage: family <VariousObjects|Cubeman|Button> [set=<1|2|3>]";
             if (l.args.empty() || l.args.size() > 2) throw WrongCommand(usage);
             if (!EnumInfoFor<CharacterType>().ValueOf(l.args[0]))
                 throw WrongCommand("unknown figure family \"" + l.args[0] + "\"");
             // Stays empty without set=, and is stored that way below, so a plain `family` line
             // also cancels the set of an earlier one.
             std::optional<int> set;
             if (l.args.size() == 2) {
                 const std::string& a = l.args[1];
                 if (a.rfind("set=", 0) != 0) throw WrongCommand(usage);
                 if (l.args[0] != "VariousObjects")
                     throw WrongCommand("set= picks a set of the VariousObjects family only");
                 std::string n = a.substr(4);
                 // Comparing the text refuses forms such as "01" and means stoi cannot fail.
                 if (n != "1" && n != "2" && n != "3")
                     throw WrongCommand("the objects family has sets 1, 2 and 3, not \"" + n +
                                        "\"");
                 set = std::stoi(n);
             }
             // The request is written after all checks have passed, so a refused line changes
             // nothing.
             P().family = l.args[0];
             P().objectSet = set;
         }});
    ScenarioExtensions::AddCommand(
        {"spacing", "spacing <w>", "GridWidth (and so cell spacing) for the next load", false,
         [](Scenario&, const ScenarioLine& l) {
             if (l.args.size() != 1) throw WrongCommand("usage: spacing <w>");
             float w = ParseFloat(l.args[0], "a cell spacing");
             // The range is tested in the negative so that NaN would be refused too. The message
             // spells out the upper limit, so it has to follow kMaxCellSpacing.
             if (!(w > 0 && w <= kMaxCellSpacing))
                 throw WrongCommand("a cell spacing is above 0 and at most 100");
             P().spacing = w;
         }});
    ScenarioExtensions::AddCommand(
        {"session", "session [camSize=<f>] [hard]",
         "starts a session block: board rows follow up to `end`; blocks before `load` replace the "
         "level's sessions",
         true, [](Scenario&, const ScenarioLine& l) {
             // The session is built in a local and queued at the end, so an error in an option or
             // a row leaves the request as it was. Repeated blocks add up in script order.
             PendingSession s;
             for (const std::string& a : l.args) {
                 if (a == "hard")
                     s.hard = true;
                 else if (a.rfind("camSize=", 0) == 0) {
                     s.camSize = ParseFloat(a.substr(8), "a camera size");
                     if (!SessionDic::CamSizeAllowed(s.camSize))
                         throw WrongCommand("a camera size is 0 (keep the size) or 0.1 to 10000");
                 } else
                     throw WrongCommand("unknown session option \"" + a + "\" (camSize=<f>, hard)");
             }
             // Rows are trimmed and blank lines dropped, so a script can indent its boards freely.
             for (const std::string& row : l.block)
                 if (!Trim(row).empty()) s.rows.push_back(Trim(row));
             std::string error;
             // Parsing here is purely a check: the rows are queued as text, and a mistake is
             // reported at the block that holds it instead of at the later load.
             if (!ParseBoard(s.rows, error)) throw WrongCommand("session board: " + error);
             P().sessions.push_back(std::move(s));
         }});
    // The board's stone breaking has no caller in play; scripts reach it here.
    ScenarioExtensions::AddCommand(
        {"check-stone", "check-stone <cell> <delay>",
         "GridManager.CheckStone: break the stones beside the cell after delay seconds, recorded "
         "in the last undo entry",
         false, [](Scenario& s, const ScenarioLine& l) {
             // Badly written words throw WrongCommand, while an object missing from the scene is
             // reported through Problem.
             if (l.args.size() != 2) throw WrongCommand("usage: check-stone <cell> <delay>");
             float delay = ParseFloat(l.args[1], "a delay in seconds");
             if (!(delay >= 0)) throw WrongCommand("a delay is 0 seconds or more");
             std::string name = Unquote(l.args[0]);
             GameObject* go = FindScenarioObject(name);
             // An object that exists but has no GridControl gets the same answer as a missing one.
             GridControl* cell = go ? go->GetComponent<GridControl>() : nullptr;
             if (!cell) return s.Problem("no cell \"" + name + "\"");
             auto* board = FindObjectOfType<GridManager>();
             if (!board) return s.Problem("no GridManager in the scene");
             board->CheckStone(cell, delay);
         }});
    ScenarioExtensions::AddHelp(
        "Boards: R B Y G P A figures, * rainbow (*B: stored Blue), ? random colour, . empty, _ no "
        "cell, "
        "# stone (#x: shared), [] a crate where no cell is (named box_r<row>c<col>; a tap breaks "
        "it), marks b<n> bomb, c cage, k key; cells are named r<row>c<col>.");
}

}  // namespace ph
