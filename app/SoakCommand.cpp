// `soak <seed> <actions> [levels]`: random play for as long as asked. Seeded random boards with
// every obstacle (or, with `levels`, the build's own levels in turn) in every figure family, and
// random taps, drags along lines, releases, undos, restarts, pauses, clock moves and waits, some of
// them in the middle of a selection. After every action the board must still hold together: no
// undo entry of cells that are gone, a figure count within the board, undo taking back one move.
// Game code that throws fails the script as anywhere else.
#include "app/SoakCommand.h"

#include <random>
#include <sstream>

#include "app/BoardCommands.h"
#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "game/board/BoardRules.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Application.h"
#include "platform/core/Core.h"
#include "platform/services/LocalClock.h"
#include "platform/services/TimeSpan.h"

namespace ph {
namespace {

// A random board in the notation: holes, empty cells, stones (some shared by a label), figures
// of a few colours (so groups happen), rainbow and random-colour figures, bombs, cages and keys.
std::vector<std::string> RandomBoard(std::mt19937& rng) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int rows = 2 + pick(6), cols = 2 + pick(6);
    const char colours[] = {'R', 'B', 'Y', 'G', 'P', 'A'};
    const int used = 2 + pick(3);
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c) {
            std::string t;
            int kind = pick(100);
            if (kind < 6) {
                t = "_";
            } else if (kind < 14) {
                t = ".";
            } else if (kind < 20) {
                t = pick(2) ? "#" : "#s" + std::to_string(pick(2));
            } else {
                int special = pick(100);
                if (special < 8)
                    t = "*";
                else if (special < 12)
                    t = "?";
                t += colours[pick(used)];
                if (pick(100) < 10) t += "b" + std::to_string(1 + pick(9));
                if (pick(100) < 8) t += "c";
                if (pick(100) < 8) t += "k";
            }
            row += (c ? " " : "") + t;
        }
        out.push_back(row);
    }
    return out;
}

const char* const kFamilies[] = {"VariousObjects", "Cubeman", "Button"};

class Soak {
  public:
    Soak(Scenario& s, unsigned seed, bool levels) : s_(s), rng_(seed), levels_(levels) {}

    // Plays `actions` actions; false after reporting a broken invariant.
    bool Run(int actions) {
        if (!NewBoard()) return false;
        for (int i = 0; i < actions; ++i) {
            Act();
            if (!Holds()) return false;
        }
        if (down_) Touch("up", last_);
        Application::SetPaused(false);
        std::ostringstream summary;
        summary << "soak: " << actions << " actions on " << boards_ << " boards: " << releases_
                << " releases, " << moves_ << " moves, " << undos_ << " undos, " << restarts_
                << " restarts, " << pauses_ << " pauses, " << clocks_ << " clock moves";
        s_.Print(summary.str());
        return true;
    }

  private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // Keeps what was done since the board was loaded as the lines of a script that does the same.
    void Note(const std::string& line) { trace_.push_back(line); }

    bool NewBoard() {
        ++boards_;
        down_ = false;
        Application::SetPaused(false);
        std::string scene;
        if (levels_) {
            const int count = std::min(SceneManager::sceneCountInBuildSettings() - 1, 20);
            scene = std::to_string(1 + (boards_ - 1) % std::max(count, 1));
            trace_.clear();
            Note("load " + scene);
            Note("frames 1");
        } else {
            trace_.clear();
            const char* family = kFamilies[Pick(3)];
            QueueFamily(family);
            Note(std::string("family ") + family);
            const int sessions = 1 + Pick(3);
            for (int k = 0; k < sessions; ++k) {
                auto board = RandomBoard(rng_);
                QueueSessionBoard(board);
                Note("session");
                for (const auto& r : board)
                    Note(r);
                Note("end");
            }
            scene = "Level01";
            Note("load Level01");
            Note("frames 1");
        }
        s_.Load(scene);
        s_.Frames(1);
        sinceLoad_ = 0;
        return SceneManager::GetActiveScene().IsValid();
    }

    GridManager* Board() const { return FindObjectOfType<GridManager>(); }

    // The live cells of the session being played.
    std::vector<GridControl*> Cells() const {
        std::vector<GridControl*> out;
        if (GridManager* board = Board())
            for (const auto& ref : board->Grids)
                if (GridControl* cell = ref.get()) out.push_back(cell);
        return out;
    }

    void Touch(const char* phase, Vector2 point) {
        s_.Touch(phase, point);
        last_ = point;
    }

    bool PointOf(GridControl& cell, Vector2& point) {
        const auto& world = ScenarioExtensions::WorldPoint();
        auto p = world ? world(cell.gameObject()) : std::nullopt;
        if (!p) return false;
        point = *p;
        return true;
    }

    // A cell along a line from `from`: up to four steps in one of the eight directions.
    GridControl* AlongALine(GridControl* from) {
        GridDirection d = kLinkOrder[Pick(8)];
        GridControl* at = from;
        for (int steps = 1 + Pick(4); steps > 0; --steps) {
            GridControl* next = at->LinkFor(d)->get();
            if (!next) break;
            at = next;
        }
        return at;
    }

    template <class C, class F>
    void Call(C* target, const char* what, F&& f) {
        if (target) Engine::Get().Guard(*target, what, std::forward<F>(f));
    }

    void Act() {
        ++sinceLoad_;
        std::vector<GridControl*> cells = Cells();
        // A won level (once its panel had time to come up) or a long played board makes way for
        // a new one.
        GameManager* game = FindObjectOfType<GameManager>();
        if (game && game->isLevelWon && !down_) {
            s_.Frames(Pick(180));
            NewBoard();
            return;
        }
        if (cells.empty() || sinceLoad_ > 250) {
            NewBoard();
            return;
        }
        int roll = Pick(100);
        if (down_) {
            if (roll < 55 && DragOn(cells)) return;
            if (roll < 85) {
                LetGo();
                return;
            }
            // Otherwise something else happens while the finger is still down.
            roll = Pick(40);
        }
        if (roll < 40) {
            PressDown(cells);
        } else if (roll < 50) {
            Note("call GameManager.ButtonBackPressed");
            Note("frames 1");
            Undo();
        } else if (roll < 53) {
            Restart(game);
        } else if (roll < 56) {
            PauseAWhile();
        } else if (roll < 59) {
            MoveTheClock();
        } else {
            int frames = 1 + Pick(Pick(4) ? 20 : 120);
            Note("frames " + std::to_string(frames));
            s_.Frames(frames);
        }
    }

    // The held finger moves: mostly one cell further along the swipe's line (letting go where it
    // ends), now and then anywhere on the board. False when there is no such cell on screen.
    bool DragOn(const std::vector<GridControl*>& cells) {
        GridControl* at = swipeAt_.get();
        GridControl* to = nullptr;
        if (at && Pick(10) < 8)
            to = at->LinkFor(swipeDirection_)->get();
        else
            to = AlongALine(cells[static_cast<size_t>(Pick(int(cells.size())))]);
        Vector2 p;
        if (!to || !PointOf(*to, p)) return false;
        swipeAt_ = to;
        Note("drag " + to->gameObject().name);
        Touch("move", p);
        return true;
    }

    // The finger lets go where it is; a release that made a move is counted.
    void LetGo() {
        Note("up");
        GridManager* board = Board();
        const size_t before = board ? board->CompletedSteps.size() : 0;
        Touch("up", last_);
        down_ = false;
        ++releases_;
        board = Board();
        if (board && board->CompletedSteps.size() > before) ++moves_;
    }

    // A finger goes down: mostly on a figure, now and then on an empty cell, a stone or a caged
    // figure; sometimes it is a tap.
    void PressDown(const std::vector<GridControl*>& cells) {
        std::vector<GridControl*> figures;
        for (GridControl* cell : cells)
            if (cell->withCharacter) figures.push_back(cell);
        const auto& pool = figures.empty() || Pick(10) == 0 ? cells : figures;
        GridControl* from = pool[static_cast<size_t>(Pick(int(pool.size())))];
        Vector2 p;
        if (!PointOf(*from, p)) return;
        Note("down " + from->gameObject().name);
        Touch("down", p);
        down_ = true;
        swipeAt_ = from;
        // Mostly towards a figure it can group with, as a player would swipe.
        swipeDirection_ = kLinkOrder[Pick(8)];
        if (!from->groundableStructs.empty() && Pick(10) < 7)
            swipeDirection_ = from->groundableStructs[static_cast<size_t>(Pick(
                                                          int(from->groundableStructs.size())))]
                                  .direction;
        if (Pick(100) < 15) {  // a tap
            Note("up");
            Touch("up", p);
            down_ = false;
        }
    }

    // The level's restart button, or the session controller's restart.
    void Restart(GameManager* game) {
        LevelManager* level = FindObjectOfType<LevelManager>();
        if (Pick(2)) {
            Note("call GameManager.ButtonRestartPresses");
            Call(game, "ButtonRestartPresses", [game] { game->ButtonRestartPresses(); });
        } else {
            Note("call LevelManager.RestartCurrentSession");
            Call(level, "RestartCurrentSession", [level] { level->RestartCurrentSession(); });
        }
        ++restarts_;
        Note("frames 1");
        s_.Frames(1);
    }

    // The app goes to the background for a few frames and comes back.
    void PauseAWhile() {
        const int frames = 1 + Pick(30);
        Note("pause");
        Note("frames " + std::to_string(frames));
        Note("resume");
        Application::SetPaused(true);
        s_.Frames(frames);
        Application::SetPaused(false);
        ++pauses_;
    }

    // The local clock jumps: up to 90 minutes on, or up to 30 back.
    void MoveTheClock() {
        int minutes = Pick(2) ? 1 + Pick(90) : -(1 + Pick(30));
        Note("clock " + std::string(minutes > 0 ? "+" : "") + std::to_string(minutes) + "m");
        Note("frames 1");
        LocalClock::Advance(TimeSpan::FromMinutes(minutes));
        ++clocks_;
        s_.Frames(1);
    }

    // Undo from the level screen; when the board can take a move back, one entry goes.
    void Undo() {
        GridManager* board = Board();
        GameManager* game = FindObjectOfType<GameManager>();
        if (!board || !game) return;
        const bool canUndo =
            !board->CompletedSteps.empty() && !board->isInExecution && !game->isLevelWon;
        const size_t before = board->CompletedSteps.size();
        Call(game, "ButtonBackPressed", [game] { game->ButtonBackPressed(); });
        ++undos_;
        board = Board();
        if (canUndo && board && board->CompletedSteps.size() >= before)
            broken_ = "undo took nothing back of " + std::to_string(before) + " entries";
        s_.Frames(1);
    }

    bool Holds() {
        // Game code that logs an error has met a state it cannot handle.
        const auto& lines = Log::Lines();
        if (logMark_ > lines.size()) logMark_ = 0;
        for (; logMark_ < lines.size() && broken_.empty(); ++logMark_)
            if (lines[logMark_].level == Log::Level::Error)
                broken_ = "the game logged the error \"" + lines[logMark_].text + "\"";
        GridManager* board = Board();
        if (broken_.empty() && board) {
            for (size_t i = 0; i < board->CompletedSteps.size() && broken_.empty(); ++i)
                for (const auto& cell : board->CompletedSteps[i])
                    if (!cell) {
                        broken_ = "undo entry " + std::to_string(i) + " holds a cell that is gone";
                        break;
                    }
            size_t cells = Cells().size();
            if (broken_.empty() && (board->remainingCharacterCount < 0 ||
                                    static_cast<size_t>(board->remainingCharacterCount) > cells))
                broken_ = "remainingCharacterCount is " +
                          std::to_string(board->remainingCharacterCount) + " on a board of " +
                          std::to_string(cells) + " cells";
        }
        if (broken_.empty()) return true;
        std::string trace;
        for (const auto& t : trace_)
            trace += "\n    " + t;
        s_.Fail("the board holds together",
                broken_ +
                    "; a script of what was done since the board was loaded (it replays "
                    "the same unless random colours or a restored board came before):" +
                    trace);
        return false;
    }

    Scenario& s_;
    std::mt19937 rng_;
    bool levels_;
    bool down_ = false;
    Vector2 last_{0, 0};
    Ref<GridControl> swipeAt_;  // the cell the held touch is on, and the way it goes
    GridDirection swipeDirection_ = GridDirection::Forward;
    int boards_ = 0, releases_ = 0, moves_ = 0, undos_ = 0, restarts_ = 0, pauses_ = 0, clocks_ = 0;
    int sinceLoad_ = 0;
    std::string broken_;
    size_t logMark_ = Log::Lines().size();
    std::vector<std::string> trace_;
};

}  // namespace

void RegisterSoakCommand() {
    ScenarioExtensions::AddCommand(
        {"soak", "soak <seed> <actions> [levels]",
         "random play: taps, drags, undos, restarts, pauses, clock moves on seeded random boards "
         "with every obstacle (levels: the build's levels in turn); fails when the board breaks",
         false, [](Scenario& s, const ScenarioLine& l) {
             const char* usage = "usage: soak <seed> <actions> [levels]";
             if (l.args.size() < 2 || l.args.size() > 3) throw WrongCommand(usage);
             if (l.args.size() == 3 && l.args[2] != "levels") throw WrongCommand(usage);
             unsigned long seed = 0;
             long actions = 0;
             try {
                 seed = std::stoul(l.args[0]);
                 actions = std::stol(l.args[1]);
             } catch (const std::exception&) {
                 throw WrongCommand(usage);
             }
             if (seed > 0xffffffffUL || actions < 1 || actions > 1000000) throw WrongCommand(usage);
             Soak soak(s, static_cast<unsigned>(seed), l.args.size() == 3);
             soak.Run(static_cast<int>(actions));
         }});
}

}  // namespace ph
