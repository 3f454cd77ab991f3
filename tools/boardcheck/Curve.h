#pragma once
// The difficulty curve of a level set: each session's measures over every colour draw, what it
// brings that no earlier session had, and the gates a designed curve passes (docs/LEVELS.md).
#include <string>
#include <vector>

#include "tools/boardcheck/BoardInput.h"
#include "tools/boardcheck/Measures.h"

namespace ph {

// What a board holds that a player has to learn: its obstacles and kinds of figure, and the
// kinds of line its first moves use.
enum class Idea {
    LongLines,         // a first move groups three figures or more
    Diagonals,         // a first move runs along a diagonal
    Gaps,              // a first move passes over an empty cell
    Rainbow,           // a rainbow figure
    Mystery,           // a figure whose colour is drawn when the session starts
    Stones,            // a stone
    Crates,            // a crate stands where a cell would be
    Holes,             // a board that is not a full rectangle (no cell, no crate)
    Bombs,             // a bomb
    CagesAndKeys,      // a caged figure and its key
    ScissorsTiming,    // a bomb on a button board (the scissors cut one figure before it counts)
    CagedBombCarrier,  // a bomb carried by a caged figure
    KeyOnBombCarrier,  // a key carried by a bomb's figure
    KeyInCage,         // a key carried by a caged figure (one cage opens the way to another)
    WideSpacing,       // cells further apart than 1: rows and columns, no diagonals
};
// How an idea is written in the reports ("bombs", "a key on a bomb carrier").
const char* IdeaName(Idea idea);

// The least, the most and the mean of one measure over the colour draws.
struct Spread {
    double least = 0, most = 0, mean = 0;
};

// One session of the set, measured.
struct SessionCurve {
    std::string name;  // Level07/Session2
    int level = 0;     // its level's build number (0: a board file)
    bool hard = false;
    int rows = 0, cols = 0, figures = 0;
    CharacterType family = CharacterType::VariousObjects;
    std::vector<Idea> ideas;               // what it holds
    std::vector<Idea> brings;              // of them, what no earlier session of the set held
    std::string board;                     // its cells in one text, to tell boards apart
    int randomCells = 0;                   // random-colour figures
    int draws = 0;                         // colour draws measured (every one, up to the limit)
    int clearableDraws = 0;                // of them, those that can be cleared
    bool decided = true;                   // every draw was decided within the position limit
    int openings = 0, losingOpenings = 0;  // first moves of the first draw, and its losing ones
    Spread deadEnds, openingTraps, hiddenTraps;
    double milliseconds = 0;

    // The measure that orders difficulty (hidden traps, mean over the draws).
    double difficulty() const { return hiddenTraps.mean; }
};

// A set of sessions measured, in play order.
struct CurveOptions {
    MeasureOptions measure;
    int jobs = 1;  // sessions measured at once
};
std::vector<SessionCurve> MeasureSessions(const std::vector<NamedBoard>& sessions,
                                          const CurveOptions& options);

// What a session holds, from its board (and the crates beside it).
std::vector<Idea> IdeasOf(const RuleBoard& board, int crates);

// The gates of one session (every draw clearable and decided, no more random-colour figures
// than are proven) and, with `wholeSet`, those of a set: the first session of each idea gentle,
// the hard flags on the hardest sessions, a rest after each hard level, no board twice. Each
// fault is one line naming the session.
std::vector<std::string> CurveFaults(const std::vector<SessionCurve>& set, bool wholeSet);

// The gates' numbers.
inline constexpr double kGentleDeadEnds = 3;         // at most, on the first session of an idea
inline constexpr double kGentleOpeningTraps = 0.30;  // share, at most, on that session
inline constexpr double kRestShare = 0.60;  // a rest level's hardest, of the hard level before

// The set as text (one line a session) and as JSON.
std::string FormatCurve(const std::vector<SessionCurve>& set);
std::string CurveJson(const std::vector<SessionCurve>& set, const std::vector<std::string>& faults,
                      const CurveOptions& options);

}  // namespace ph
