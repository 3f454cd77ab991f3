#pragma once
// The autoplay bot's hands in a passenger level: it reads the floor from the game, asks the
// passenger solver for the least moves (without a tap on a free input where the floor allows),
// draws each one with touches as a player does (down on the
// passenger, a drag over each tile to the queue's input, up; a tap where the way crosses a free
// input) and, once the floor is at rest again, checks that the game's places hold what the solver
// said they would.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/passenger/LiveFloor.h"
#include "game/passenger/PassengerSolver.h"
#include "platform/core/Core.h"

namespace ph {

class GridManagerQueue;
class PassengerLevelManager;

class PassengerAutoplay {
  public:
    // How the bot reports: a line of the run's output, a failure that ends the run, and a move
    // made (it keeps the run from being called stuck).
    struct Report {
        std::function<void(const std::string&)> say;
        std::function<void(const std::string&)> fail;
        std::function<void()> moved;
    };

    // One frame of play on the passenger level that is loaded. False when the scene has none.
    bool Play(const Report& report);
    // The level has been won and its line said.
    bool won() const { return won_; }

  private:
    void Begin(const Report& report);
    void StartMove(const Report& report);
    std::string LeastWords() const;
    void Touch();
    void Check(const Report& report);
    bool ScreenPoint(int tile, Vector2& point) const;

    Ref<GridManagerQueue> controller_;
    Ref<PassengerLevelManager> level_;
    LiveFloor live_;
    std::optional<PassengerSolver> solver_;
    PassengerState predicted_;
    std::vector<PassengerMove> plan_;
    std::vector<DrawTouch> touches_;  // of the move being drawn, the next first
    PassengerMove move_;
    size_t least_ = 0;          // the least moves of the way played
    bool leastTaps_ = false;    // that way needs a tap on a free input (none does without one)
    size_t leastWithTaps_ = 0;  // the least moves when taps count, where fewer than least_
    bool physicsSeen_ = false;
    bool drawing_ = false;  // a move's touches are being made or its walk awaited
    bool won_ = false;
    int moves_ = 0;
};

}  // namespace ph
