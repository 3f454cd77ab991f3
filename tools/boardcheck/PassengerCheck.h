#pragma once
// What boardcheck decides about a passenger floor: whether every passenger can be brought out
// through a gate of its colour, in how few moves, one way to do it, and why not when it cannot.
#include <string>
#include <vector>

#include "game/passenger/PassengerSolver.h"

namespace ph {

// One floor to decide, named after its scene (Passenger02) or the floor file's floor line.
struct NamedFloor {
    std::string name;
    RuleFloor floor;
};

struct FloorReport {
    std::string name;
    RuleFloor floor;
    int rows = 0, cols = 0;  // the extent of its tiles
    int passengers = 0;      // in play once the level has started
    int queues = 0;          // its paths
    PassengerVerdict verdict = PassengerVerdict::Undecided;
    std::vector<PassengerMove> solution;  // the least moves, when it can be won
    std::vector<std::string> notes;       // why it cannot be won, when that is plain to see
    int openings = 0;                     // first moves open (with traps)
    int losingOpenings = 0;               // of them, those after which it is lost
    size_t positions = 0;                 // positions the searches expanded
    double milliseconds = 0;

    bool ok() const { return verdict == PassengerVerdict::Winnable; }
};

// Decides one floor; with `traps`, also counts the first moves after which it is lost; without
// `taps`, as for a player who never draws over a free input.
FloorReport CheckFloor(const NamedFloor& floor, size_t maxExpanded, bool traps, bool taps = true);

// The report as boardcheck prints it: one line, and the notes below it.
std::string FormatFloorReport(const FloorReport& report);

}  // namespace ph
