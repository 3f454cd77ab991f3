#pragma once
// What boardcheck decides about one session: whether it can be cleared (over every draw of its
// random-colour cells), in how few moves, one solution, and why not when it cannot.
#include <string>
#include <vector>

#include "game/solver/BoardSolver.h"

namespace ph {

struct CheckOptions {
    int draws = 256;    // draws of the random-colour cells tried (all when fewer exist)
    unsigned seed = 1;  // for the draws
    size_t maxExpanded = 4'000'000;  // per search
    bool traps = false;              // also count the first moves that lose the board
    int weight = 1;                  // 1: least moves; more: a solution found sooner
};

struct SessionReport {
    std::string name;  // Level01/Session2, or the board file's session
    RuleBoard board;   // as first drawn
    int figures = 0;
    int randomCells = 0;
    int draws = 0;                     // draws tried
    int solvable = 0;                  // of them, those that can be cleared
    int undecided = 0;                 // of them, those the search gave up on
    int leastMin = 0, leastMax = 0;    // least moves over the solvable draws
    std::vector<SolverMove> solution;  // of the first solvable draw
    std::vector<std::string> notes;    // why a draw cannot be cleared, when that is plain to see
    int openings = 0;                  // first moves open on the board (first draw)
    int losingOpenings = 0;            // of them, those after which it can no longer be cleared
    size_t longestTrap = 0;            // positions the longest search of a losing opening took
    size_t positions = 0;              // positions the searches expanded
    double milliseconds = 0;

    bool ok() const { return draws > 0 && solvable == draws; }
};

// The colour draws of a board's random-colour figures: every draw when there are at most `most`,
// otherwise the board as authored and a seeded sample, `most` in all.
struct ColourDraws {
    std::vector<size_t> cells;              // the random-colour figures' cells
    std::vector<std::vector<int>> colours;  // per draw, the colour of each of them
    bool every = true;                      // every draw is among them
    // The board as drawn the `draw`-th time.
    RuleBoard Drawn(const RuleBoard& board, size_t draw) const;
};
ColourDraws DrawsOf(const RuleBoard& board, int most, unsigned seed);

// Decides one session.
SessionReport CheckSession(const std::string& name, const RuleBoard& board,
                           const CheckOptions& options);

// The report as boardcheck prints it: one line, and the notes below it.
std::string FormatReport(const SessionReport& report);

// The end of a report line, "  [N positions, T ms]", and the notes below it, one a line.
std::string ReportTail(size_t positions, double milliseconds,
                       const std::vector<std::string>& notes);

// A move as cell names: r0c0-r0c2.
std::string MoveText(const RuleBoard& board, SolverMove move);

}  // namespace ph
