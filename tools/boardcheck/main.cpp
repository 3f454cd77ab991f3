// boardcheck: decides for every session of the game's levels (or of boards written in the
// notation) whether it can be cleared, and prints the least number of moves and one solution.
//
//   boardcheck [options] [Level05 | 5 | scenes/x.json | boards.txt ...]
//
// With no input it checks every level scene of the build. Exit code 0 when every session can be
// cleared in every draw of its random-colour cells, 1 when one cannot, 2 for bad input.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/RegisterAllTypes.h"
#include "game/board/BoardNotation.h"
#include "game/board/GridManager.h"
#include "game/flow/LevelManager.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "platform/core/Scene.h"
#include "tools/boardcheck/BoardCheck.h"

#ifndef PAIRHOP_CONTENT_DIR
#define PAIRHOP_CONTENT_DIR "content"
#endif

namespace ph {
namespace {

struct NamedBoard {
    std::string name;
    RuleBoard board;
};

// Input the tool cannot read: reported with where it is, then the run stops with exit code 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A file of boards in the notation, in the words of scenario scripts:
//   family Button | spacing 1.2 | session [name] ... rows ... end | # comments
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
        if (inSession) {
            if (t == "end") {
                std::string error;
                auto layout = ParseBoard(rows, error);
                if (!layout) throw BadInput(where(sessionLine) + sessionName + ": " + error);
                out.push_back({sessionName, RuleBoardFromLayout(*layout, spacing, family)});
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
            try {
                spacing = std::stof(arg);
            } catch (...) {
                spacing = 0;
            }
            if (!(spacing > 0)) throw BadInput(where(lineNo) + "a spacing is a number above 0");
        } else if (cmd == "session") {
            inSession = true;
            sessionLine = lineNo;
            sessionName = arg.empty() ? "Session" + std::to_string(out.size() + 1) : arg;
            rows.clear();
        } else {
            throw BadInput(where(lineNo) + "expected family, spacing or session, found \"" + cmd +
                           "\"");
        }
    }
    if (inSession) throw BadInput(where(sessionLine) + sessionName + ": no `end` line");
    return out;
}

// The board entries of a scene document, checked in the notation first, so a fault is named by
// its file, session and cell rather than by a JSON path.
void CheckBoardEntries(const Json& list, const std::string& file) {
    if (!list.is_array()) return;
    for (const Json& e : list) {
        if (!e.is_object()) continue;
        if (e.value("generate", "") == "board" && e.contains("params") &&
            e["params"].contains("rows") && e["params"]["rows"].is_array()) {
            std::vector<std::string> rows;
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
std::vector<NamedBoard> SessionsOfLoadedLevel(const std::string& level) {
    auto* levels = FindObjectOfType<LevelManager>();
    auto* board = FindObjectOfType<GridManager>();
    if (!levels || !board) return {};
    std::vector<NamedBoard> out;
    for (const SessionDic& dic : levels->sessionDics) {
        if (!dic.session) throw BadInput(level + ": a session of the level has no template");
        GameObject* copy = Instantiate(*dic.session);
        copy->SetActive(true);
        board->CheckNewSession(copy);
        out.push_back({level + "/" + dic.session->name, RuleBoardFromLive(*board)});
        copy->SetActive(false);
    }
    board->CheckNewSession(nullptr);
    return out;
}

std::string ReadText(const std::string& path) {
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

std::vector<NamedBoard> LevelOfBuild(int index) {
    const std::string& name = Engine::Get().sceneNames()[size_t(index)];
    std::string shown = Content::dir() + "/scenes/" + name + ".json";
    CheckBoardEntries(Json::parse(ReadText(shown), nullptr, false).value("objects", Json()),
                      "scenes/" + name + ".json");
    Engine::Get().Reset();
    if (!Engine::Get().LoadSceneNow(index))
        throw BadInput("scenes/" + name + ".json did not load:" + ContentErrors());
    return SessionsOfLoadedLevel(name);
}

std::vector<NamedBoard> LevelFile(const std::string& path) {
    Json doc = Json::parse(ReadText(path), nullptr, false);
    if (doc.is_discarded()) throw BadInput(path + ": not a JSON document");
    CheckBoardEntries(doc.value("objects", Json()), path);
    Engine::Get().Reset();
    if (!Content::BuildScene(doc, path)) throw BadInput(path + " did not load:" + ContentErrors());
    std::string level = path.substr(path.find_last_of('/') + 1);
    if (level.size() > 5 && level.substr(level.size() - 5) == ".json")
        level.resize(level.size() - 5);
    auto sessions = SessionsOfLoadedLevel(level);
    if (sessions.empty()) throw BadInput(path + ": not a level scene (no LevelManager)");
    return sessions;
}

void Usage(std::ostream& out) {
    out << "usage: boardcheck [--content DIR] [--draws N] [--seed N] [--limit N] [input ...]\n"
           "  input: a level scene of the build (Level05 or its number), a scene file (.json),\n"
           "         or a file of boards in the notation (family, spacing, session ... end);\n"
           "         none: every level scene of the build\n"
           "  --draws N   draws of random-colour cells tried per session (default 200; every\n"
           "              draw when there are fewer)\n"
           "  --seed N    seed of those draws (default 1)\n"
           "  --limit N   positions one search may expand before it gives up (default 4000000)\n"
           "exit code: 0 every session can be cleared in every draw, 1 one cannot, 2 bad input\n";
}

int Run(int argc, char** argv) {
    CheckOptions options;
    std::string contentDir = PAIRHOP_CONTENT_DIR;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto number = [&](const char* what) -> long {
            if (i + 1 >= argc) throw BadInput(a + " needs " + what);
            std::string v = argv[++i];
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 9)
                throw BadInput(a + " needs " + what + ", got \"" + v + "\"");
            return std::stol(v);
        };
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        } else if (a == "--content") {
            if (i + 1 >= argc) throw BadInput("--content needs a folder");
            contentDir = argv[++i];
        } else if (a == "--draws") {
            options.draws = int(std::max(1L, number("a number of draws")));
        } else if (a == "--seed") {
            options.seed = unsigned(number("a seed"));
        } else if (a == "--limit") {
            options.maxExpanded = size_t(std::max(1L, number("a number of positions")));
        } else if (!a.empty() && a[0] == '-') {
            throw BadInput("unknown option " + a + " (see --help)");
        } else {
            inputs.push_back(a);
        }
    }

    RegisterAllTypes();
    Log::SetEcho(false);
    if (!Content::Open(contentDir))
        throw BadInput("the content in " + contentDir + " has errors" + ContentErrors());
    const auto& scenes = Engine::Get().sceneNames();
    std::vector<std::function<std::vector<NamedBoard>()>> jobs;
    if (inputs.empty()) {
        for (int i = 1; i < int(scenes.size()); ++i)
            jobs.push_back([i] { return LevelOfBuild(i); });
    }
    for (const std::string& in : inputs) {
        int index = -1;
        if (in.find_first_not_of("0123456789") == std::string::npos && in.size() < 4)
            index = std::stoi(in);
        else
            index = SceneManager::BuildIndexOf(in);
        if (index >= 0 && index < int(scenes.size()))
            jobs.push_back([index] { return LevelOfBuild(index); });
        else if (in.size() > 5 && in.substr(in.size() - 5) == ".json")
            jobs.push_back([in] { return LevelFile(in); });
        else if (std::ifstream(in))
            jobs.push_back([in] { return ReadBoardFile(in); });
        else
            throw BadInput(in + ": neither a scene of the build nor a file");
    }

    auto t0 = std::chrono::steady_clock::now();
    int sessions = 0, failed = 0;
    size_t positions = 0;
    for (auto& job : jobs) {
        for (const NamedBoard& nb : job()) {
            SessionReport r = CheckSession(nb.name, nb.board, options);
            std::cout << FormatReport(r);
            ++sessions;
            positions += r.positions;
            if (!r.ok()) ++failed;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << sessions << " sessions, " << (sessions - failed) << " can be cleared"
              << (failed ? ", " + std::to_string(failed) + " CANNOT" : std::string()) << "; "
              << positions << " positions in " << seconds << " s\n";
    Engine::Get().Reset();
    Content::Close();
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace ph

int main(int argc, char** argv) {
    try {
        return ph::Run(argc, argv);
    } catch (const ph::BadInput& e) {
        std::cerr << "boardcheck: " << e.what() << "\n";
        return 2;
    }
}
