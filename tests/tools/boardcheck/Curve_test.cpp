// The gates of a level set's curve, each shown failing on a small set made to break it (and a
// set made to pass): boards are measured for real, levels and hard flags are given.
#include "tools/boardcheck/Curve.h"

#include <gtest/gtest.h>

#include "game/board/BoardNotation.h"

namespace ph {
namespace {

// Boards of known measures (hidden traps in brackets, 200 play-throughs).
const std::vector<std::string> kIntro = {". B Y R", "Y B R Y", "Y R . R"};  // gentle, brings lines
const std::vector<std::string> kEasy = {"R R B", "Y Y B"};                  // nothing to learn (0)
const std::vector<std::string> kLow = {"R Y R R", "R B Y B", "R B B Y"};    // (0.35)
const std::vector<std::string> kMid = {"B Y B B", "B R Y B", "B R B Y"};    // (1.6)
const std::vector<std::string> kHigh = {"R B B R", "R Y Y R", "R B B B"};   // (2.0)

// One board of a set; its session number is not given but follows from its place among the entries
// of the same level.
struct Session {
    int level;
    bool hard;
    std::vector<std::string> rows;
};

// Takes a set the whole way, from board rows through parsing and measuring to the list of faults,
// keeping the order of the entries. An empty list means that every gate was passed.
std::vector<std::string> Faults(const std::vector<Session>& sessions) {
    std::vector<NamedBoard> set;
    // Indexed by level, so levels in these sets have to stay below 32.
    std::vector<int> counts(32, 0);
    for (const Session& s : sessions) {
        std::string error;
        auto layout = ParseBoard(s.rows, error);
        EXPECT_TRUE(layout) << error;
        char name[32];
        // Counts up before use, so numbering starts at 1: the second entry of level 1 is
        // Level01/Session2, the name the expected texts below quote.
        std::snprintf(name, sizeof name, "Level%02d/Session%d", s.level, ++counts[size_t(s.level)]);
        set.push_back({name, RuleBoardFromLayout(*layout, 1, CharacterType::VariousObjects),
                       s.level, s.hard, 0});
    }
    return CurveFaults(MeasureSessions(set, CurveOptions{}), true);
}

// One fault per line, and an empty string for none, for searching and for the failure message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// By the measures above, the flagged board has 2.0, level 2 rests at 0.35 and level 3 at 1.6 stays
// under the hard one.
TEST(Curve, ADesignedSetPassesEveryGate) {
    // Each idea first on a gentle board, the hard flag on the hardest, a rest after it.
    auto faults = Faults({{1, false, kIntro},
                          {1, false, kEasy},
                          {1, true, kHigh},
                          {2, false, kLow},
                          {3, false, kMid}});
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(Curve, EachGateFailsOnASetMadeToBreakIt) {
    // Each set opens with the gentle intro board and then goes wrong in one chosen way. In the
    // fourth, level 1 has a hard session at 0.35 while level 3 has an unflagged one at 2.0.
    struct Case {
        const char* what;
        std::vector<Session> sessions;
        std::string fault;
    } cases[] = {
        {"a colour draw that cannot be cleared",
         {{1, false, kIntro}, {1, false, {"?R R R"}}},
         "Level01/Session2: cannot be cleared in 5 of its 6 colour draws"},
        {"more random-colour figures than are proven",
         {{1, false, kIntro}, {1, false, {"?R ?R", "?R ?R"}}},
         "Level01/Session2: 4 random-colour figures, more than the 3 whose every colour draw is "
         "proven"},
        {"the first bombs on a board full of traps",
         {{1, false, kIntro}, {2, false, {"R Y R B", "R R Y B", "B B B Yb9"}}},
         "Level02/Session1 brings bombs but is not gentle"},
        {"a session harder than a hard one, not flagged",
         {{1, false, kIntro}, {1, true, kLow}, {2, false, kEasy}, {3, false, kHigh}},
         "hidden traps, more than the easiest hard session (Level01/Session2"},
        {"a level whose hard flag is not on its hardest session",
         {{1, false, kIntro}, {1, false, kHigh}, {1, true, kMid}},
         "Level01/Session2: the hardest session of Level01"},
        {"a rest level that is not restful",
         {{1, false, kIntro}, {1, true, kHigh}, {2, false, kMid}},
         "Level02/Session1: Level02 rests after the hard Level01 but measures"},
        {"a hard level after a hard level",
         {{1, false, kIntro}, {1, true, kHigh}, {2, true, kMid}},
         "Level02 follows the hard Level01 and is to rest, but has a hard session"},
        {"the same board twice",
         {{1, false, kIntro}, {2, false, kEasy}, {3, false, kEasy}},
         "Level03/Session1: the same board as Level02/Session1"},
    };
    for (const Case& c : cases) {
        // Looks for the expected text anywhere in the output, as a set may break other gates as
        // well and some texts are only part of a fault.
        std::string faults = Joined(Faults(c.sessions));
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
    }
}

}  // namespace
}  // namespace ph
