/*
 * Plays moves on compact positions and searches over them. Reach floods the tiles from a passenger
 * to find the inputs it can be drawn to, and Arrive works out the position after the walk: it
 * checks the places involved, then Settle runs head tests until no queue has one due. The pending
 * flags, one per queue, carry a due test from CloseUp to Settle. PassengerSearch takes positions
 * from a frontier, skips those already seen, and reads the winning moves back through parent
 * links.
 */
#include "game/passenger/PassengerSolver.h"

#include <algorithm>
#include <set>

#include "game/passenger/PassengerRules.h"

namespace ph {

PassengerSolver::PassengerSolver(RuleFloor floor, bool taps)
    : floor_(std::move(floor)), taps_(taps) {
    floor_.placed.resize(floor_.points.size(), kFreePlace);
    // Opening works on its own copy, so floor_.placed keeps the passengers as placed while start_
    // holds the settled position.
    start_ = Opening(floor_.placed);
}

PassengerState PassengerSolver::Opening(PassengerState placed) const {
    placed.resize(floor_.points.size(), kFreePlace);
    std::vector<char> pending(floor_.paths.size(), 0);
    // Before their first frame the gates' places are checked once, in the places' order.
    for (size_t p = 0; p < floor_.points.size(); ++p)
        if (floor_.points[p].output) Check(placed, static_cast<int>(p), pending);
    Settle(placed, pending);
    return placed;
}

bool PassengerSolver::Won(const PassengerState& s) {
    return Passengers(s) == 0;
}

int PassengerSolver::Passengers(const PassengerState& s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return c != kFreePlace; }));
}

// A place's check, as SortPoint.PointCheck makes it: a close-up starts at once, a passenger of
// the gate's colour leaves.
void PassengerSolver::Check(PassengerState& s, int point, std::vector<char>& pending) const {
    const RulePoint& p = floor_.points[static_cast<size_t>(point)];
    const char here = s[static_cast<size_t>(point)];
    const bool used = here != kFreePlace;
    // A free place has no colour to decode, so the gate's own colour is passed instead; the
    // outcome for a free place is decided before colours are compared.
    switch (PointCheckOutcome(used, p.output, used ? ColorOfPassenger(here) : p.outputColor,
                              p.outputColor)) {
        case PointOutcome::CloseUp:
            CloseUp(s, p.path, pending);
            return;
        case PointOutcome::Pass:
            // The place must be freed before the close-up, which reads the taken places from the
            // position; otherwise the head would still count as taken and nobody would move up
            // into it.
            s[static_cast<size_t>(point)] = kFreePlace;
            CloseUp(s, p.path, pending);
            return;
        case PointOutcome::Stay:
        case PointOutcome::Shut:
            return;
    }
}

// The close-up of a queue: the places change at once; the head is tested once the moves have
// ended, and only when something moved.
void PassengerSolver::CloseUp(PassengerState& s, int path, std::vector<char>& pending) const {
    const std::vector<int>& queue = floor_.paths[static_cast<size_t>(path)];
    std::vector<bool> used;
    for (int point : queue)
        used.push_back(s[static_cast<size_t>(point)] != kFreePlace);
    const std::vector<CloseUpMove> moves = CloseUpMoves(std::move(used));
    for (const CloseUpMove& m : moves) {
        // The moves have to be applied in the order planned, since a later one may fill the place
        // an earlier one has just left.
        char& to = s[static_cast<size_t>(queue[m.to])];
        char& from = s[static_cast<size_t>(queue[m.from])];
        to = from;
        from = kFreePlace;
    }
    // The flag is what keeps a chain going: with a blue gate and a queue of blue, blue, red, each
    // blue that leaves brings a move and so another head test, until red reaches the head and is
    // shut in without a move.
    if (!moves.empty()) pending[static_cast<size_t>(path)] = 1;
}

// Runs the head tests due until every queue is at rest. Queues never reach into one another, so
// the order in which their moves end does not matter.
void PassengerSolver::Settle(PassengerState& s, std::vector<char>& pending) const {
    for (bool any = true; any;) {
        any = false;
        for (size_t path = 0; path < pending.size(); ++path) {
            if (!pending[path]) continue;
            // Cleared before the check, because the check may set the same flag again for the next
            // passenger. That happens only after somebody moved up, so the loop comes to an end.
            pending[path] = 0;
            any = true;
            if (!floor_.paths[path].empty()) Check(s, floor_.paths[path][0], pending);
        }
    }
}

bool PassengerSolver::IsFreeInput(const PassengerState& s, int tile) const {
    const RuleTile& t = floor_.tiles[static_cast<size_t>(tile)];
    // A tile without a place has point -1, so that test must come before the index is used.
    return t.walkable && t.point >= 0 && floor_.points[static_cast<size_t>(t.point)].input &&
           s[static_cast<size_t>(t.point)] == kFreePlace;
}

bool PassengerSolver::Crossable(const PassengerState& s, int tile, bool viaInputs) const {
    const RuleTile& t = floor_.tiles[static_cast<size_t>(tile)];
    const bool free = t.point < 0 || s[static_cast<size_t>(t.point)] == kFreePlace;
    // The neighbour and unpainted conditions are passed as met: Reach steps along neighbour links
    // only and enters no tile twice.
    if (!MayDrawOnto(true, t.walkable, false, t.point >= 0, free)) return false;
    // A drag onto a free input starts the walk there; only a tap on it draws over it.
    return viaInputs || !IsFreeInput(s, tile);
}

// Tiles are taken first in, first out, so the links in the result lead back to the start over the
// fewest tiles the crossing rule allows.
std::vector<int> PassengerSolver::Reach(const PassengerState& s, int fromTile,
                                        bool viaInputs) const {
    std::vector<int> from(floor_.tiles.size(), -2);
    std::deque<int> open{fromTile};
    from[static_cast<size_t>(fromTile)] = -1;
    while (!open.empty()) {
        const int t = open.front();
        open.pop_front();
        // The start tile holds the passenger being drawn and would not pass as crossable, so it is
        // exempt.
        if (t != fromTile && !Crossable(s, t, viaInputs)) continue;  // reached, not crossed
        for (int n : floor_.tiles[static_cast<size_t>(t)].neighbours) {
            if (from[static_cast<size_t>(n)] != -2) continue;
            // A free input is entered even when it may not be crossed; the test above then stops
            // the flood there, so it can end a drawing without leading any further.
            if (!Crossable(s, n, viaInputs) && !IsFreeInput(s, n)) continue;
            from[static_cast<size_t>(n)] = t;
            open.push_back(n);
        }
    }
    return from;
}

void PassengerSolver::AppendMoves(const PassengerState& s, std::vector<Next>& out) const {
    for (size_t p = 0; p < floor_.points.size(); ++p) {
        const RulePoint& point = floor_.points[p];
        // A place with no tile under it offers no start for a drawing, and its index of -1 must
        // not reach the flood.
        if (point.tile < 0 || !MayPickUp(point.movable, s[p] != kFreePlace)) continue;
        const std::vector<int> from = Reach(s, point.tile, taps_);
        for (size_t t = 0; t < from.size(); ++t) {
            // Negative entries are the unreached tiles and the start itself. One flood serves all
            // the inputs this passenger can get to.
            if (from[t] < 0 || !IsFreeInput(s, static_cast<int>(t))) continue;
            const PassengerMove move{static_cast<int>(p), floor_.tiles[t].point};
            out.push_back({move, Arrive(s, move)});
        }
    }
}

std::vector<PassengerSolver::Next> PassengerSolver::Moves(const PassengerState& s) const {
    std::vector<Next> out;
    AppendMoves(s, out);
    return out;
}

// Doubles as the test of whether a move is open: Play refuses a move whose drawing is empty. The
// bounds are checked first, so a default move of -1 to -1 is turned down without indexing
// anything.
std::vector<int> PassengerSolver::Drawing(const PassengerState& s, PassengerMove m) const {
    if (m.from < 0 || m.to < 0 || size_t(m.from) >= floor_.points.size() ||
        size_t(m.to) >= floor_.points.size())
        return {};
    const RulePoint& from = floor_.points[size_t(m.from)];
    const int goal = floor_.points[size_t(m.to)].tile;
    if (from.tile < 0 || goal < 0 || !MayPickUp(from.movable, s[size_t(m.from)] != kFreePlace) ||
        !IsFreeInput(s, goal))
        return {};
    // The flood that keeps off free inputs runs first, and the one that crosses them is tried only
    // when it failed and taps are allowed. A longer way without a tap therefore wins over a
    // shorter one with a tap.
    for (bool viaInputs : {false, true}) {
        if (viaInputs && !taps_) break;
        const std::vector<int> reached = Reach(s, from.tile, viaInputs);
        if (reached[size_t(goal)] == -2) continue;
        std::vector<int> tiles;
        // The links run from the goal back to the start, whose -1 ends the loop, hence the
        // reversal afterwards.
        for (int t = goal; t != -1; t = reached[size_t(t)])
            tiles.push_back(t);
        std::reverse(tiles.begin(), tiles.end());
        return tiles;
    }
    return {};
}

std::optional<PassengerState> PassengerSolver::Play(const PassengerState& s,
                                                    PassengerMove m) const {
    if (Drawing(s, m).empty()) return std::nullopt;
    return Arrive(s, m);
}

// Does not test whether the move is open; its callers settle that first, AppendMoves by its flood
// and Play by Drawing.
PassengerState PassengerSolver::Arrive(const PassengerState& s, PassengerMove m) const {
    // The end of the walk, as the floor controller makes it: the start place empties, the
    // input takes the passenger, the start queue closes up, then the input's queue.
    PassengerState next = s;
    const int fromPath = floor_.points[size_t(m.from)].path;
    const int toPath = floor_.points[size_t(m.to)].path;
    std::vector<char> pending(floor_.paths.size(), 0);
    next[size_t(m.to)] = next[size_t(m.from)];
    next[size_t(m.from)] = kFreePlace;
    // The start place has just been emptied, so this check comes out as a close-up of its queue.
    Check(next, m.from, pending);
    // A move within one queue is already covered by the check above. For another queue one free
    // place is enough to trigger the close-up, because CloseUp packs the whole queue whichever
    // place it was called for.
    if (fromPath != toPath) {
        for (int point : floor_.paths[size_t(toPath)]) {
            if (next[size_t(point)] != kFreePlace) continue;
            Check(next, point, pending);
            break;
        }
    }
    Settle(next, pending);
    return next;
}

std::vector<int> PassengerSolver::MovablePlaces(const PassengerState& s) const {
    // The set merges the several moves one passenger may have and puts the places in ascending
    // order.
    std::set<int> places;
    for (const Next& n : Moves(s))
        places.insert(n.move.from);
    return {places.begin(), places.end()};
}

// Compares colours only and ignores the ways across the floor, so an empty list does not prove
// that the position can be won.
std::vector<std::string> PassengerSolver::PlainFaults(const PassengerState& s) const {
    std::set<ColorType> gates;
    for (const RulePoint& p : floor_.points)
        if (p.output) gates.insert(p.outputColor);
    std::vector<std::string> faults;
    for (size_t p = 0; p < s.size(); ++p) {
        if (s[p] == kFreePlace || gates.count(ColorOfPassenger(s[p]))) continue;
        faults.push_back("the " + EnumName(ColorOfPassenger(s[p])) + " passenger on " +
                         PlaceText(floor_, int(p)) + " has no gate of its colour");
    }
    return faults;
}

// ---- The search --------------------------------------------------------------------------------

PassengerSearch::PassengerSearch(RuleFloor floor, PassengerSearchOptions options)
    : solver_(std::move(floor), options.taps), options_(options) {
    // The root is its own special case: the parent UINT32_MAX marks the end of a chain for Finish,
    // and its move is never read.
    nodes_.push_back({solver_.Start(), UINT32_MAX, {}});
    seen_.emplace(nodes_[0].state, 0);
    open_.push_back(0);
}

PassengerSearch::PassengerSearch(RuleFloor floor, PassengerState start,
                                 PassengerSearchOptions options)
    : solver_(std::move(floor), options.taps), options_(options) {
    // The given position is padded but not put through Opening, so no gate is checked here; it is
    // expected to be settled already.
    start.resize(solver_.floor().points.size(), kFreePlace);
    nodes_.push_back({start, UINT32_MAX, {}});
    seen_.emplace(nodes_[0].state, 0);
    open_.push_back(0);
}

// The frontier, the seen positions and the count live in members, so a call that uses up its
// budget returns false and the next one carries on from there.
bool PassengerSearch::Run(size_t budget) {
    for (size_t step = 0; !done_ && step < budget; ++step) {
        // An empty frontier means that every position within reach was expanded without a win. It
        // is tested before the limit, so a search that runs dry exactly at maxExpanded still ends
        // as Lost, not Undecided.
        if (open_.empty()) {
            Finish(PassengerVerdict::Lost, UINT32_MAX);
            break;
        }
        if (expanded_ >= options_.maxExpanded) {
            Finish(PassengerVerdict::Undecided, UINT32_MAX);
            break;
        }
        const uint32_t node = options_.depthFirst ? open_.back() : open_.front();
        if (options_.depthFirst)
            open_.pop_back();
        else
            open_.pop_front();
        // Tested when a position is taken out, not when it is found. Breadth first takes positions
        // in order of their number of moves, so the first win has the fewest.
        if (PassengerSolver::Won(nodes_[node].state)) {
            Finish(PassengerVerdict::Winnable, node);
            break;
        }
        ++expanded_;
        scratch_.clear();
        // The moves are collected before any node is added, since push_back may reallocate nodes_
        // and leave the reference to this state dangling.
        solver_.AppendMoves(nodes_[node].state, scratch_);
        for (PassengerSolver::Next& next : scratch_) {
            if (seen_.count(next.state)) continue;
            const auto index = static_cast<uint32_t>(nodes_.size());
            // The key must be copied before the state is moved into its node below. Marking
            // positions as seen when they are queued also keeps one from entering the frontier
            // twice.
            seen_.emplace(next.state, index);
            nodes_.push_back({std::move(next.state), node, next.move});
            open_.push_back(index);
        }
    }
    return done_;
}

void PassengerSearch::Finish(PassengerVerdict v, uint32_t goal) {
    done_ = true;
    verdict_ = v;
    // Stops short of the root, which has no move. A win at node 5, reached by way of node 2,
    // collects the moves of 5 and 2 and is then reversed; a goal of UINT32_MAX leaves the solution
    // empty.
    for (uint32_t n = goal; n != UINT32_MAX && nodes_[n].parent != UINT32_MAX; n = nodes_[n].parent)
        solution_.push_back(nodes_[n].move);
    std::reverse(solution_.begin(), solution_.end());
    open_.clear();
}

std::string PassengerMoveText(const RuleFloor& floor, PassengerMove move) {
    return PlaceText(floor, move.from) + "-" + PlaceText(floor, move.to);
}

std::vector<DrawTouch> TouchesForDrawing(const PassengerSolver& solver, const PassengerState& s,
                                         const std::vector<int>& tiles) {
    std::vector<DrawTouch> touches;
    if (tiles.empty()) return touches;
    touches.push_back({DrawTouch::Down, tiles[0]});
    for (size_t i = 1; i < tiles.size(); ++i) {
        // The last tile is excluded because the drag onto it is meant to end the drawing. With
        // tiles 3, 4, 5, 6 and a free input on 5, the touches are down 3, drag 4, up 4, down 5,
        // drag 6, up 6.
        if (i + 1 < tiles.size() && solver.IsFreeInput(s, tiles[i])) {
            touches.push_back({DrawTouch::Up, tiles[i - 1]});
            touches.push_back({DrawTouch::Down, tiles[i]});
        } else {
            touches.push_back({DrawTouch::Drag, tiles[i]});
        }
    }
    touches.push_back({DrawTouch::Up, tiles.back()});
    return touches;
}

}  // namespace ph
