/*
 * Plays the game by itself through simulated touches and stops the run as soon as game and solver
 * differ. Update picks the work of the frame: a board level, a won level's next button, or a
 * passenger level. On a board the solver's plan is made once per session; StartMove takes a move
 * from it and predicts the result, CheckMove compares the group that was made, and Agrees compares
 * the whole board before the next touch. Touches are spread over frames by step_, so each call
 * does one step and returns. The outcome lives in one process-wide RunState, which the static
 * functions read without a bot at hand.
 */
#include "app/Autoplay.h"

#include <iostream>

#include "app/ScenarioExtensions.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/passenger/PassengerLevelManager.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace ph {

PH_DEFINE_COMPONENT(AutoplayBot)

namespace {

// Seconds of game time without a move, a session or a level before the run is called stuck.
constexpr double kStuckSeconds = 90;
// Seconds a won level waits for its next button before the bot moves on by itself.
constexpr double kNextButtonWait = 6;

// The code starts at 1, so a run cut short before the last win counts as failed; CountWin alone
// sets it to 0.
struct RunState {
    std::ostream* out = &std::cout;
    bool finished = false;
    int code = 1;
};
// Made on first use, so SetOutput can be called before a bot exists.
RunState& Run() {
    static RunState r;
    return r;
}

std::string Names(const std::vector<std::string>& cells) {
    std::string s;
    for (const auto& c : cells)
        s += (s.empty() ? "" : " ") + c;
    return s.empty() ? "nothing" : s;
}

// The shown, pressable button bound to `method`.
Button* NextButton(const char* method) {
    // Compares the bound method's name alone, not the object it is bound to; the first match is
    // taken.
    for (Button* b : FindObjectsOfType<Button>()) {
        if (!b->isActiveAndEnabled() || !b->interactable) continue;
        for (const EventBinding& e : b->onClick.bindings)
            if (e.method == method) return b;
    }
    return nullptr;
}

}  // namespace

// The stream is not owned and has to outlive the bot's last line.
void AutoplayBot::SetOutput(std::ostream* out) {
    Run().out = out;
}
bool AutoplayBot::finished() {
    return Run().finished;
}
int AutoplayBot::exitCode() {
    return Run().code;
}

// std::endl flushes, so each line can be read while the run is still going.
void AutoplayBot::Say(const std::string& line) {
    *Run().out << line << std::endl;
}

// Records the result and asks the application to quit, but does not leave the calling function:
// callers have to return by themselves. The finished flag makes later Updates do nothing.
void AutoplayBot::Fail(const std::string& why) {
    Say("autoplay: " + why);
    Run().finished = true;
    Run().code = 1;
    Application::Quit();
}

std::string AutoplayBot::Where(const LevelManager& levels) const {
    return "level " + std::to_string(levels.CurrentLevel) + " session " +
           std::to_string(levels.currentSessionCount);
}

// False when no finder is set or the finder has no point for the object; `point` is then left as
// it was.
bool AutoplayBot::PointOf(GameObject& object, Vector2& point, bool ui) const {
    const auto& finder = ui ? ScenarioExtensions::UiPoint() : ScenarioExtensions::WorldPoint();
    if (!finder) return false;
    auto p = finder(object);
    if (!p) return false;
    point = *p;
    return true;
}

void AutoplayBot::Update() {
    if (Run().finished) return;
    const double now = Time::timeAsDouble();
    // Zero means that the clock has not started, so the 90 seconds count from the first Update.
    if (lastProgress_ == 0) lastProgress_ = now;
    // The level's controllers, looked up once per scene (a search of the scene every frame would
    // cost more than the frame).
    if (!board_ || !levels_ || !game_) {
        board_ = FindObjectOfType<GridManager>();
        levels_ = FindObjectOfType<LevelManager>();
        game_ = FindObjectOfType<GameManager>();
    }
    GridManager* board = board_.get();
    LevelManager* levels = levels_.get();
    GameManager* game = game_.get();
    // Tested before the kind of scene is chosen, so it also covers passenger levels and a level
    // that does not finish loading. Checked moves, reported sessions and won levels set the clock
    // back.
    if (now - lastProgress_ > kStuckSeconds) {
        Fail((levels ? Where(*levels) + ": " : std::string()) + "nothing happened for " +
             std::to_string(int(kStuckSeconds)) + " s");
        return;
    }
    if (!board || !levels || !game) {  // a passenger level, the boot scene, or a level loading
        PlayPassengers();
        return;
    }
    if (game->isLevelWon)
        LevelWon(*levels, *game);
    else
        PlayLevel(*board, *levels, *game);
}

// A touch under way is finished first, ahead of the waits further down, since those could
// otherwise hold it with the finger still on the screen. Only an idle bot looks at the session,
// the waits and the plan.
void AutoplayBot::PlayLevel(GridManager& board, LevelManager& levels, GameManager& game) {
    const double now = Time::timeAsDouble();
    if (wonLevel_ != -1) {  // a new level: nothing of the last one's touches goes on
        wonLevel_ = -1;
        step_ = Step::Idle;
    }
    if (game.isGameOver) {
        Fail(Where(levels) + ": a bomb exploded after move " + std::to_string(sessionMoves_));
        return;
    }
    // A move is three frames of touch (down on the start, onto the target, up) and one more in
    // which the board resolves the release before it is checked.
    switch (step_) {
        // With the press made in frame 10, the finger moves in 11 and lifts in 12, frame 13
        // passes, and the move is checked in 14.
        case Step::Down:
            InputFeed::PointerMove(0, to_);
            step_ = Step::Drag;
            return;
        case Step::Drag:
            InputFeed::PointerUp(0, to_);
            step_ = Step::Up;
            return;
        case Step::Up:
            step_ = Step::Pressing;  // the release is read this frame
            return;
        case Step::Pressing:
            CheckMove(board);
            step_ = Step::Idle;
            // The pause counts from the check: checked at 10.00 s with movePause 0.25, the next
            // touch comes at 10.25 s or later.
            waitUntil_ = now + movePause;
            return;
        case Step::Idle:
            break;
    }
    if (Run().finished) return;

    GameObject* session = levels.currentSessionObj.get();
    // A new session object means a new board, so the old solver and plan go. The move count
    // returns to 0 because CheckMove compares it with the board's undo entries.
    if (session != session_.get()) {
        session_ = session;
        solver_.reset();
        plan_.clear();
        sessionMoves_ = 0;
        sessionReported_ = false;
    }
    if (board.remainingCharacterCount == 0) {
        // Reported once the board has found the session complete (the money then holds the 300).
        if (!sessionReported_ && sessionMoves_ > 0 && !board.isGameStarted) {
            MoneyManager* money = game.moneyManager.get();
            int total = money ? money->currentMoney + money->levelEarned_Money : 0;
            Say("level " + std::to_string(levels.CurrentLevel) + ", session " +
                std::to_string(levels.currentSessionCount) + ": " + std::to_string(sessionMoves_) +
                (sessionMoves_ == 1 ? " move" : " moves") + ", money " + std::to_string(total));
            sessionReported_ = true;
            // The report counts as progress, so the next session gets the full 90 seconds to
            // appear.
            lastProgress_ = now;
        }
        return;
    }
    // Leaving here changes nothing, so the same tests simply run again next frame.
    if (now < waitUntil_ || board.IsCutting() || !board.isGameStarted || board.isInExecution ||
        game.isGamePaused || board.isSelectedFirstGrid)
        return;
    for (const auto& cell : board.Grids)
        if (cell && cell->withCharacter && !cell->currentCharacter) return;  // not spawned yet

    // No solver yet means the session's first move: the board is searched once, and later moves
    // follow that plan as long as the board agrees with the prediction.
    if (!solver_) {
        RuleBoard live = RuleBoardFromLive(board);
        BoardSearch search(live);
        search.Run();
        if (search.verdict() != SolveVerdict::Solvable) {
            Fail(Where(levels) + ": the solver finds no way to clear the board" +
                 (search.solver().error().empty() ? "" : " (" + search.solver().error() + ")"));
            return;
        }
        // Holds the board as it stood at the session's start, which Agrees needs for bomb counts
        // and the number of cells.
        solver_.emplace(live);
        predicted_ = solver_->Start();
        plan_ = search.solution();
    } else if (std::string why; !Agrees(board, why)) {
        Fail(Where(levels) + ": after move " + std::to_string(sessionMoves_) +
             " the game and the solver disagree: " + why);
        return;
    }
    // Figures do remain here, as a board with none has returned above.
    if (plan_.empty()) {
        Fail(Where(levels) + ": the solver's moves ran out with figures left");
        return;
    }
    StartMove(board);
}

// Takes the plan's first move and advances predicted_ before the touch is made, so from here until
// the check the prediction is one move ahead of the live board.
void AutoplayBot::StartMove(GridManager& board) {
    SolverMove m = plan_.front();
    plan_.erase(plan_.begin());
    std::vector<int> group;
    auto next = solver_->Play(predicted_, m, &group);
    LevelManager* levels = levels_.get();
    if (!next) {
        Fail(Where(*levels) + ": the solver's move is not open");
        return;
    }
    predicted_ = *next;
    expectedGroup_.clear();
    // Kept as names in the solver's order, because CheckMove compares them with the live cells'
    // names and the order counts.
    for (int c : group)
        expectedGroup_.push_back(solver_->board().cells[size_t(c)].name);
    // The solver's cell numbers are used directly as indexes into Grids; at() throws for one out
    // of range.
    GridControl* from = board.Grids.at(size_t(m.from)).get();
    GridControl* to = board.Grids.at(size_t(m.to)).get();
    if (!from || !to || !PointOf(from->gameObject(), from_, false) ||
        !PointOf(to->gameObject(), to_, false)) {
        Fail(Where(*levels) + ": no screen point for the move's cells");
        return;
    }
    // Both points are known before the finger goes down, so a cell without one cannot leave a
    // touch half made. to_ serves the next two frames.
    InputFeed::PointerDown(0, from_);
    step_ = Step::Down;
}

void AutoplayBot::CheckMove(GridManager& board) {
    LevelManager* levels = levels_.get();
    std::vector<std::string> made;
    // A first cell that is still selected means the release completed nothing, so `made` stays
    // empty and the message says "no group".
    if (!board.CompletedSteps.empty() && !board.isSelectedFirstGrid)
        for (const auto& cell : board.CompletedSteps.back())
            if (cell) made.push_back(cell->gameObject().name);
    int expectedEntries = sessionMoves_ + 1;
    // The last move may end the session at once (the win test of an earlier move is due), and
    // a finished session keeps no undo entries: the empty board then speaks for the move.
    bool endedSession = plan_.empty() && board.CompletedSteps.empty() &&
                        board.remainingCharacterCount == 0 && !board.isSelectedFirstGrid;
    // Each move has to add one undo entry: after two checked moves the third expects 3. The count
    // catches a move that added nothing while the last entry happens to hold the same names.
    if (!endedSession &&
        (made != expectedGroup_ || int(board.CompletedSteps.size()) != expectedEntries)) {
        Fail(Where(*levels) + ": move " + std::to_string(expectedEntries) + " (" +
             Names(expectedGroup_) + ") made " + (made.empty() ? "no group" : Names(made)));
        return;
    }
    ++sessionMoves_;
    ++totalMoves_;
    lastProgress_ = Time::timeAsDouble();
}

bool AutoplayBot::Agrees(GridManager& board, std::string& why) const {
    RuleBoard live = RuleBoardFromLive(board);
    const RuleBoard& start = solver_->board();
    // Compared first because the loop below indexes both boards with the same i.
    if (live.cells.size() != start.cells.size()) {
        why = "the board has " + std::to_string(live.cells.size()) + " cells, it had " +
              std::to_string(start.cells.size());
        return false;
    }
    for (size_t i = 0; i < live.cells.size(); ++i) {
        const RuleCell& c = live.cells[i];
        // Bit i stands for cell i: with figures at binary 101, cells 0 and 2 hold one.
        bool figure = (predicted_.figures >> i) & 1;
        std::string at = c.name + " ";
        // The first difference found is the one reported. Cages are compared only where a figure
        // stands, and a bomb has to drop by one a move: 5 at the start and 2 moves played must
        // show 3.
        if (c.figure != figure)
            why = at + (c.figure ? "holds a figure" : "has no figure");
        else if (figure && c.caged != solver_->Caged(predicted_, int(i)))
            why = at + (c.caged ? "is still caged" : "is no longer caged");
        else if (c.rainbow && c.color != solver_->ColorOf(predicted_, int(i)))
            why = at + "is " + EnumName(c.color) + ", not " +
                  EnumName(solver_->ColorOf(predicted_, int(i)));
        else if (c.bombSteps && start.cells[i].bombSteps &&
                 *c.bombSteps != *start.cells[i].bombSteps - predicted_.moves)
            why = at + "shows a bomb at " + std::to_string(*c.bombSteps) + ", not " +
                  std::to_string(*start.cells[i].bombSteps - predicted_.moves);
        if (!why.empty()) return false;
    }
    return true;
}

void AutoplayBot::LevelWon(LevelManager& levels, GameManager& game) {
    // The first frame of a win only counts it; the button is looked for from the next frame on.
    if (wonLevel_ != levels.CurrentLevel) {
        wonLevel_ = levels.CurrentLevel;
        CountWin(levels.CurrentLevel);
        return;
    }
    PressNext("BtnNext", [&game] { game.BtnNext(); });
}

void AutoplayBot::CountWin(int level) {
    const double now = Time::timeAsDouble();
    won_.insert(level);
    lastProgress_ = now;
    // From here waitUntil_ is the time at which PressNext stops waiting for a button.
    waitUntil_ = now + kNextButtonWait;
    // Clears a move's leftover Down step, which PressNext would take for its own press on the
    // button.
    step_ = Step::Idle;
    // won_ is a set, so a level won twice counts once. With levelsToWin left at 0 the first win
    // ends the run.
    if (int(won_.size()) >= levelsToWin) {
        Say("autoplay: " + std::to_string(won_.size()) +
            (won_.size() == 1 ? " level won, " : " levels won, ") + std::to_string(totalMoves_) +
            " moves, " + std::to_string(Time::frameCount()) + " frames");
        Run().finished = true;
        Run().code = 0;
        Application::Quit();
    }
}

void AutoplayBot::PlayPassengers() {
    // The scene's build index serves as the level number for passenger levels.
    const int scene = SceneManager::GetActiveScene().buildIndex;
    if (scene != passengerScene_) {  // a new scene: nothing of the last one's play goes on
        passenger_ = PassengerAutoplay();
        passengerScene_ = scene;
        wonLevel_ = -1;
        step_ = Step::Idle;
    }
    // Read before Play, so the win is counted only in the frame in which won() turns true.
    const bool wasWon = passenger_.won();
    const PassengerAutoplay::Report report{[this](const std::string& line) { Say(line); },
                                           [this](const std::string& why) { Fail(why); },
                                           [this] {
                                               ++totalMoves_;
                                               lastProgress_ = Time::timeAsDouble();
                                           }};
    // Play can end the run through the report's Fail callback, so finished is tested before
    // anything else is done.
    if (!passenger_.Play(report) || Run().finished) return;
    if (!passenger_.won()) return;
    if (!wasWon) {
        wonLevel_ = scene;
        CountWin(scene);
        return;
    }
    PressNext("NextLevel", [] {
        if (auto* level = FindObjectOfType<PassengerLevelManager>()) level->NextLevel();
    });
}

// A press takes two calls, down in one frame and up in the next, with from_ holding the button's
// point. Without a button or a point for it, the call falls through to the timed fallback.
void AutoplayBot::PressNext(const char* method, const std::function<void()>& fallback) {
    const double now = Time::timeAsDouble();
    if (step_ == Step::Down) {  // the next button was touched in the previous frame
        InputFeed::PointerUp(0, from_);
        step_ = Step::Idle;
        // Released at 20.0 s, the button is not pressed again before 21.0 s, so a panel that is
        // still showing does not get a second press.
        pressAfter_ = now + 1;  // one press; the next level loads in the meantime
        return;
    }
    if (now < pressAfter_) return;
    if (Button* next = NextButton(method)) {
        if (PointOf(next->gameObject(), from_, true)) {
            InputFeed::PointerDown(0, from_);
            step_ = Step::Down;
            return;
        }
    }
    // A level won at 30 s calls the fallback in the first frame after 36 s in which no button is
    // pressed, and again some 6 seconds later if the level is still there.
    if (now > waitUntil_) {
        // A level without a win panel: go on as its next button would.
        waitUntil_ = now + kNextButtonWait;
        fallback();
    }
}

}  // namespace ph
