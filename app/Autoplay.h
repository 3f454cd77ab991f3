#pragma once
// pairhop --autoplay: a bot that plays the game from the boot scene through the last level with
// the solver's moves, made as real touches through the input path, and says how each session
// went; after level 20 the next button leads it through the passenger levels, which it plays
// with the passenger solver's moves (PassengerAutoplay.h). It is also how we know that the
// solvers and the game agree: after every move the board or floor must be what the solver said
// it would be.
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "app/PassengerAutoplay.h"
#include "game/solver/BoardSolver.h"
#include "platform/core/Core.h"

namespace ph {

class GridManager;
class LevelManager;
class GameManager;

class AutoplayBot : public Component {
    PH_COMPONENT(AutoplayBot)
  public:
    float movePause = 0.25f;  // seconds between one move's release and the next touch
    int levelsToWin = 0;      // levels and passenger levels in the build; the run ends when
                              // each was won once

    template <class V>
    void fields(V& v) {
        v("movePause", movePause);
        v("levelsToWin", levelsToWin);
    }

    void Update() override;

    // Where the bot writes its lines; set before the first frame.
    static void SetOutput(std::ostream* out);
    // Whether the run has ended, and its exit code (0: every level won).
    static bool finished();
    static int exitCode();

  private:
    enum class Step { Idle, Down, Drag, Up, Pressing };
    void Fail(const std::string& why);
    void Say(const std::string& line);
    void PlayLevel(GridManager& board, LevelManager& levels, GameManager& game);
    void LevelWon(LevelManager& levels, GameManager& game);
    void PlayPassengers();
    // Counts a won level once (by its number), ends the run when every level is won.
    void CountWin(int level);
    // Presses the win panel's next button (bound to `method`), or after a while calls
    // `fallback` as the button would.
    void PressNext(const char* method, const std::function<void()>& fallback);
    void StartMove(GridManager& board);
    void CheckMove(GridManager& board);
    bool Agrees(GridManager& board, std::string& why) const;
    bool PointOf(GameObject& object, Vector2& point, bool ui) const;
    std::string Where(const LevelManager& levels) const;

    Ref<GridManager> board_;
    Ref<LevelManager> levels_;
    Ref<GameManager> game_;
    Step step_ = Step::Idle;
    Ref<GameObject> session_;  // the session copy being played
    int sessionMoves_ = 0;
    bool sessionReported_ = false;
    std::optional<BoardSolver> solver_;
    BoardState predicted_;
    std::vector<SolverMove> plan_;
    std::vector<std::string> expectedGroup_;
    Vector2 from_, to_;
    double waitUntil_ = 0;
    double pressAfter_ = 0;
    double lastProgress_ = 0;
    int wonLevel_ = -1;  // the level whose win the bot is leaving
    std::set<int> won_;
    int totalMoves_ = 0;
    PassengerAutoplay passenger_;
    int passengerScene_ = -1;  // the passenger level passenger_ plays
};

}  // namespace ph
