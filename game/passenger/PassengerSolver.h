#pragma once
// Decides whether a passenger floor can be won (every passenger out through a gate of its
// colour) and finds a way with the least moves, on the game's rules (PassengerRules.h): a move
// picks up a passenger on a movable place and draws it over walkable tiles, bare or free places,
// to a free input place; when the walk ends both queues close up and their heads are tested,
// which lets passengers of a gate's colour out one after another.
//
// A position is settled: no passenger walks and every queue is at rest. The player may touch
// while a queue closes up; the solver does not count on that.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/passenger/RuleFloor.h"
#include "platform/core/Enum.h"

namespace ph {

// A move as the player makes it: touch the passenger on place `from`, draw to the free input
// place `to`.
struct PassengerMove {
    int from = -1;
    int to = -1;
    bool operator==(const PassengerMove&) const = default;
};

// The rules applied to positions of one floor.
class PassengerSolver {
  public:
    // With `taps` false, no drawing goes over a free input (the tap a player may not know of).
    explicit PassengerSolver(RuleFloor floor, bool taps = true);
    const RuleFloor& floor() const { return floor_; }

    // The position once the level has started (every gate's place checked as the places start,
    // and the queues at rest), from the passengers as placed.
    PassengerState Start() const { return start_; }
    PassengerState Opening(PassengerState placed) const;
    // Nobody is left in play.
    static bool Won(const PassengerState& s);
    // Passengers still in play.
    static int Passengers(const PassengerState& s);

    // Every move open in a position, with the position it leads to.
    struct Next {
        PassengerMove move;
        PassengerState state;
    };
    std::vector<Next> Moves(const PassengerState& s) const;
    // Appends the moves of a position to `out` (as Moves does, without a fresh list).
    void AppendMoves(const PassengerState& s, std::vector<Next>& out) const;
    // The position after a move, or nothing when the move is not open.
    std::optional<PassengerState> Play(const PassengerState& s, PassengerMove m) const;
    // The tiles a drawing for the move goes over, its start first and the input's tile last;
    // it passes over a free input place (a tap there, then on) only when no other way exists.
    // Empty when the move is not open.
    std::vector<int> Drawing(const PassengerState& s, PassengerMove m) const;
    // The places whose passenger has somewhere to go.
    std::vector<int> MovablePlaces(const PassengerState& s) const;
    // Whether a tile holds a free input place a drawing may end on.
    bool IsFreeInput(const PassengerState& s, int tile) const;
    // What keeps a position from being won where one look shows it: a passenger whose colour
    // no gate lets out.
    std::vector<std::string> PlainFaults(const PassengerState& s) const;

  private:
    void Check(PassengerState& s, int point, std::vector<char>& pending) const;
    void CloseUp(PassengerState& s, int path, std::vector<char>& pending) const;
    void Settle(PassengerState& s, std::vector<char>& pending) const;
    // The position once the walk of an open move has ended.
    PassengerState Arrive(const PassengerState& s, PassengerMove m) const;
    // Breadth first over the tiles a drawing from `from` may cross; `viaInputs` lets it cross
    // free input places. Per tile, the tile it was reached from (-2 unreached, -1 the start).
    std::vector<int> Reach(const PassengerState& s, int fromTile, bool viaInputs) const;
    bool Crossable(const PassengerState& s, int tile, bool viaInputs) const;

    RuleFloor floor_;
    bool taps_ = true;
    PassengerState start_;
};

// What a search found: a way to win, no way at all, or nothing before its limit.
PH_ENUM(PassengerVerdict, Winnable, Lost, Undecided)

struct PassengerSearchOptions {
    size_t maxExpanded = 1'000'000;  // positions expanded before the search gives up
    // false: breadth first, the least moves; true: depth first, the first way found (a dead end
    // is decided alike, a way out mostly sooner).
    bool depthFirst = false;
    bool taps = true;  // drawings may go over a free input (a tap on it, then on)
};

// A search over the positions of a floor that can run in slices, so a frame never waits long.
class PassengerSearch {
  public:
    PassengerSearch(RuleFloor floor, PassengerSearchOptions options = {});
    PassengerSearch(RuleFloor floor, PassengerState start, PassengerSearchOptions options = {});
    // Expands up to `budget` positions; true when the search has ended (see verdict()).
    bool Run(size_t budget = SIZE_MAX);
    bool done() const { return done_; }
    PassengerVerdict verdict() const { return verdict_; }
    // The moves of the way found, first move first.
    const std::vector<PassengerMove>& solution() const { return solution_; }
    size_t expanded() const { return expanded_; }
    size_t positions() const { return nodes_.size(); }
    const PassengerSolver& solver() const { return solver_; }

  private:
    struct Node {
        PassengerState state;
        uint32_t parent;
        PassengerMove move;
    };
    void Finish(PassengerVerdict v, uint32_t goal);

    PassengerSolver solver_;
    PassengerSearchOptions options_;
    std::vector<Node> nodes_;
    std::unordered_map<PassengerState, uint32_t> seen_;
    std::deque<uint32_t> open_;
    std::vector<PassengerSolver::Next> scratch_;
    bool done_ = false;
    PassengerVerdict verdict_ = PassengerVerdict::Undecided;
    std::vector<PassengerMove> solution_;
    size_t expanded_ = 0;
};

// A move as tile names: t4c2-t3c1.
std::string PassengerMoveText(const RuleFloor& floor, PassengerMove move);

// One touch of a drawing as a player makes it, on a tile of the floor.
struct DrawTouch {
    enum Kind { Down, Drag, Up } kind = Down;
    int tile = -1;
};
// The touches that draw `tiles` (a Drawing): down on the passenger, a drag onto each tile in
// turn, and where the drawing goes over a free input place, a lift before it and a tap on it
// (a drag onto it would start the walk there). It ends with the finger lifted.
std::vector<DrawTouch> TouchesForDrawing(const PassengerSolver& solver, const PassengerState& s,
                                         const std::vector<int>& tiles);

}  // namespace ph
