/*
 * Measures how hard each session is and holds a set of sessions against the rules of the
 * difficulty curve. MeasureSessions shares the sessions out over threads; each one is measured
 * draw by draw and condensed into spreads of least, most and mean. Once all threads are done, a
 * pass in list order notes which ideas each session is the first to hold. CurveFaults, FormatCurve
 * and CurveJson only read these finished results. The order of the sessions matters, because it
 * decides who brings an idea and which of two equal boards is called the repeat.
 */
#include "tools/boardcheck/Curve.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "game/board/BoardNotation.h"
#include "game/board/BoardRules.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Fields.h"
#include "tools/boardcheck/BoardCheck.h"

namespace ph {
namespace {

bool Diagonal(GridDirection d) {
    return d == GridDirection::ForwardLeft || d == GridDirection::ForwardRight ||
           d == GridDirection::BackwardLeft || d == GridDirection::BackwardRight;
}

// Rows and columns of the rectangle round the board's cells.
std::pair<int, int> Span(const RuleBoard& b) {
    if (b.cells.empty()) return {0, 0};
    float x0 = b.cells[0].position.x, x1 = x0, z0 = b.cells[0].position.z, z1 = z0;
    for (const RuleCell& c : b.cells) {
        x0 = std::min(x0, c.position.x);
        x1 = std::max(x1, c.position.x);
        z0 = std::min(z0, c.position.z);
        z1 = std::max(z1, c.position.z);
    }
    // A grid width that is not above 0 is taken as 1, which keeps the division below defined.
    const float w = b.gridWidth > 0 ? b.gridWidth : 1;
    // Counts places rather than cells, so empty columns are included: x from 0 to 3.6 at width 1.2
    // is 3 steps and therefore 4 columns. IdeasOf relies on this to notice holes.
    return {int(std::lround((z1 - z0) / w)) + 1, int(std::lround((x1 - x0) / w)) + 1};
}

// The session's cells in one text: two sessions with the same text are the same board.
std::string BoardText(const RuleBoard& b) {
    std::ostringstream out;
    out << EnumName(b.family) << " " << b.gridWidth << ":";
    for (const RuleCell& c : b.cells) {
        // Positions are written in hundredths, so float noise does not make equal boards look
        // different. The cells come in the board's own order, so the same cells listed in another
        // order give another text.
        out << " " << std::lround(c.position.x * 100) << "," << std::lround(c.position.z * 100)
            << "=";
        if (c.stone) out << "#";
        if (c.figure) {
            // A mystery figure is written with its authored colour after the "?", so two boards
            // that differ only in that colour do not count as the same.
            out << (c.rainbow ? "*" : c.randomColor ? "?" : "") << ColorLetter(c.color);
            if (c.bombSteps) out << "b" << *c.bombSteps;
            if (c.caged) out << "c";
            // Only the fact that a figure carries a key is written, not which cage it opens.
            if (c.opensCage >= 0) out << "k";
        } else {
            out << ".";
        }
    }
    return out.str();
}

Spread SpreadOf(const std::vector<double>& values) {
    Spread s;
    // With no values the Spread is returned as constructed, because min_element would have nothing
    // to point at.
    if (values.empty()) return s;
    s.least = *std::min_element(values.begin(), values.end());
    s.most = *std::max_element(values.begin(), values.end());
    double sum = 0;
    for (double v : values)
        sum += v;
    s.mean = sum / double(values.size());
    return s;
}

SessionCurve MeasureSession(const NamedBoard& nb, const MeasureOptions& options) {
    auto t0 = std::chrono::steady_clock::now();
    SessionCurve s;
    s.name = nb.name;
    s.level = nb.level;
    s.hard = nb.hard;
    s.family = nb.board.family;
    std::tie(s.rows, s.cols) = Span(nb.board);
    for (const RuleCell& c : nb.board.cells)
        if (c.figure && !c.stone) ++s.figures;
    s.ideas = IdeasOf(nb.board, nb.crates);
    s.board = BoardText(nb.board);
    // Every draw up to the limit; beyond it only the board as authored (the gate refuses it).
    int every = 1;
    // Raises the colour count to the power of the allowed random figures. Were two allowed with 6
    // colours, this would be 36, and DrawsOf would list every draw of a board with two such
    // figures but only sample one with three.
    for (int i = 0; i < kMostRandomColorFigures; ++i)
        every *= kCharacterColorCount;
    ColourDraws draws = DrawsOf(nb.board, every, unsigned(options.seed));
    s.randomCells = int(draws.cells.size());
    // When the list is only a sample, its first draw is the authored board, and resizing to 1
    // keeps just that. randomCells still holds the true count, from which CurveFaults reports the
    // session.
    if (!draws.every) draws.colours.resize(1);
    std::vector<double> dead, traps, hidden;
    for (size_t k = 0; k < draws.colours.size(); ++k) {
        BoardMeasures m = MeasureBoard(draws.Drawn(nb.board, k), options);
        ++s.draws;
        // One undecided draw makes the whole session undecided, whatever the others show.
        if (!m.decided) s.decided = false;
        // Draws not found clearable stay out of the spreads, which therefore describe clearable
        // draws only. The gap between draws and clearableDraws is what CurveFaults reports.
        if (!m.clearable) continue;
        ++s.clearableDraws;
        // The opening counts are whole numbers of one board, so they are taken from the first
        // clearable draw and not averaged.
        if (s.clearableDraws == 1) {
            s.openings = m.openings;
            s.losingOpenings = m.losingOpenings;
        }
        dead.push_back(m.deadEnds);
        traps.push_back(m.openingTrapShare());
        hidden.push_back(m.hiddenTraps);
    }
    s.deadEnds = SpreadOf(dead);
    s.openingTraps = SpreadOf(traps);
    s.hiddenTraps = SpreadOf(hidden);
    s.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return s;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string Percent(double share) {
    // Rounds to whole percent: a share of 2/3 becomes "67 %".
    return std::to_string(int(std::lround(share * 100))) + " %";
}

// "2.10" for one draw, "1.80-2.40 (mean 2.10)" for several.
std::string SpreadText(const Spread& s, int draws, bool percent) {
    auto one = [&](double v) { return percent ? Percent(v) : Number(v); };
    // Equal ends mean that every draw measured the same, so one number says it all.
    if (draws <= 1 || s.least == s.most) return one(s.mean);
    return one(s.least) + "-" + one(s.most) + " (mean " + one(s.mean) + ")";
}

std::string IdeaList(const std::vector<Idea>& ideas) {
    std::string out;
    for (Idea i : ideas)
        out += (out.empty() ? "" : ", ") + std::string(IdeaName(i));
    return out;
}

Json SpreadJson(const Spread& s) {
    return Json{{"least", s.least}, {"most", s.most}, {"mean", s.mean}};
}

}  // namespace

const char* IdeaName(Idea idea) {
    // The switch has no default, so compilers that warn about unhandled enum values can point at
    // an Idea added without a name. The "?" below is left for values outside the list.
    switch (idea) {
        case Idea::LongLines:
            return "long lines";
        case Idea::Diagonals:
            return "diagonal lines";
        case Idea::Gaps:
            return "gaps passed over";
        case Idea::Rainbow:
            return "rainbow figures";
        case Idea::Mystery:
            return "mystery figures";
        case Idea::Stones:
            return "stones";
        case Idea::Crates:
            return "crates";
        case Idea::Holes:
            return "holes in the board";
        case Idea::Bombs:
            return "bombs";
        case Idea::CagesAndKeys:
            return "cages and keys";
        case Idea::ScissorsTiming:
            return "bombs under scissors";
        case Idea::CagedBombCarrier:
            return "a caged bomb carrier";
        case Idea::KeyOnBombCarrier:
            return "a key on a bomb carrier";
        case Idea::KeyInCage:
            return "a key in a cage";
        case Idea::WideSpacing:
            return "wide spacing";
    }
    return "?";
}

std::vector<Idea> IdeasOf(const RuleBoard& board, int crates) {
    // A set, because many cells can show the same idea. It also gives the result a fixed order,
    // that of the enum, wherever the cells stand.
    std::set<Idea> ideas;
    bool bombs = false;
    for (const RuleCell& c : board.cells) {
        if (c.stone) {
            ideas.insert(Idea::Stones);
            // A stone adds nothing else, so the figure tests below are skipped for it.
            continue;
        }
        if (!c.figure) continue;
        if (c.rainbow) ideas.insert(Idea::Rainbow);
        if (c.randomColor && !c.rainbow) ideas.insert(Idea::Mystery);
        if (c.bombSteps) bombs = true;
        if (c.caged) ideas.insert(Idea::CagesAndKeys);
        if (c.caged && c.bombSteps) ideas.insert(Idea::CagedBombCarrier);
        if (c.opensCage >= 0 && c.bombSteps) ideas.insert(Idea::KeyOnBombCarrier);
        if (c.opensCage >= 0 && c.caged) ideas.insert(Idea::KeyInCage);
    }
    if (bombs) ideas.insert(Idea::Bombs);
    if (bombs && board.family == CharacterType::Button) ideas.insert(Idea::ScissorsTiming);
    if (crates > 0) ideas.insert(Idea::Crates);
    auto [rows, cols] = Span(board);
    // A place in the rectangle that neither a cell nor a crate accounts for is a hole. With 3 rows
    // and 4 columns, 10 cells and 1 crate explain 11 of the 12 places, so there is one.
    if (rows * cols > int(board.cells.size()) + crates) ideas.insert(Idea::Holes);
    // Compared with a tolerance, since a float width may miss 1 by a rounding error.
    if (std::fabs(board.gridWidth - 1) > 1e-4f) ideas.insert(Idea::WideSpacing);

    // The lines the first moves use.
    BoardSolver solver(board);
    // If the solver reports an error, the ideas read from the cells are still returned and only
    // those about lines are left out.
    if (solver.error().empty()) {
        std::vector<int> group;
        // Only moves open at the start are looked at; a diagonal or long line that opens later in
        // play does not count as an idea of the board.
        for (const BoardSolver::Next& n : DistinctMoves(solver, solver.Start())) {
            solver.Play(solver.Start(), n.move, &group);
            if (group.size() >= 3) ideas.insert(Idea::LongLines);
            const GridDirection d = board.DirectionOf(n.move.from, n.move.to);
            if (Diagonal(d)) ideas.insert(Idea::Diagonals);
            // Cells walked from the start to the touched figure, beside the group's own.
            size_t walked = 1;
            // The count starts at 1 for the touched figure and adds one for each cell before it.
            // On "R . R" the walk counts 3 cells while the group has 2, so a gap was passed over;
            // on "R R" both are 2. The test for c >= 0 stops the walk should the links run out
            // first.
            for (int c = n.move.from; c >= 0 && c != n.move.to;
                 c = board.cells[size_t(c)].link[size_t(LinkIndex(d))])
                ++walked;
            if (walked > group.size()) ideas.insert(Idea::Gaps);
        }
    }
    return {ideas.begin(), ideas.end()};
}

std::vector<SessionCurve> MeasureSessions(const std::vector<NamedBoard>& sessions,
                                          const CurveOptions& options) {
    // Sized before any thread starts and not resized while they run, so each worker can write its
    // own element without a lock.
    std::vector<SessionCurve> out(sessions.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment gives every index to exactly one worker, and a worker that finishes
        // early simply takes the next session.
        for (size_t i = next++; i < sessions.size(); i = next++)
            out[i] = MeasureSession(sessions[i], options.measure);
    };
    std::vector<std::thread> threads;
    // Starts one thread fewer than the jobs asked for, because the calling thread runs the same
    // work itself. With jobs at 1 or below it does everything alone.
    for (int j = 1; j < std::max(1, options.jobs); ++j)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    // What each session brings: what no session before it held.
    std::set<Idea> seen;
    // Must wait for the joins and run in list order. If the first session holds stones and bombs
    // and the second bombs and crates, the first brings both of its ideas and the second only
    // crates.
    for (SessionCurve& s : out) {
        for (Idea i : s.ideas)
            if (seen.insert(i).second) s.brings.push_back(i);
    }
    return out;
}

std::vector<std::string> CurveFaults(const std::vector<SessionCurve>& set, bool wholeSet) {
    std::vector<std::string> faults;
    for (const SessionCurve& s : set) {
        // One fault at most per session here, the most basic first. A session with too many random
        // figures was measured on its authored colours alone, so its other results would not speak
        // for all draws.
        if (s.randomCells > kMostRandomColorFigures)
            faults.push_back(s.name + ": " + std::to_string(s.randomCells) +
                             " random-colour figures, more than the " +
                             std::to_string(kMostRandomColorFigures) +
                             " whose every colour draw is proven");
        else if (!s.decided)
            faults.push_back(s.name + ": undecided, the search reached its position limit");
        else if (s.clearableDraws < s.draws)
            faults.push_back(s.name + ": cannot be cleared" +
                             (s.draws > 1
                                  ? " in " + std::to_string(s.draws - s.clearableDraws) +
                                        " of its " + std::to_string(s.draws) + " colour draws"
                                  : std::string()));
    }
    // The rules below compare sessions with one another, so they are applied only to a whole set.
    if (!wholeSet) return faults;

    std::map<std::string, const SessionCurve*> boards;
    for (const SessionCurve& s : set) {
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first session with that board. The map points into `set`, which does not change here.
        auto [it, fresh] = boards.emplace(s.board, &s);
        if (!fresh) faults.push_back(s.name + ": the same board as " + it->second->name);
    }

    // The first session of each idea is gentle.
    for (const SessionCurve& s : set) {
        // A session that shows nothing new is not held to the gentle limits.
        if (s.brings.empty()) continue;
        std::string why;
        // The worst draw is judged, not the mean, so a session is gentle only if all its clearable
        // draws are.
        if (s.deadEnds.most > kGentleDeadEnds)
            why += Number(s.deadEnds.most) + " dead-end notices (at most " +
                   Number(kGentleDeadEnds) + ")";
        // The small allowance lets a share that equals the limit pass in spite of rounding in the
        // division.
        if (s.openingTraps.most > kGentleOpeningTraps + 1e-9)
            why += (why.empty() ? "" : ", ") + Percent(s.openingTraps.most) +
                   " opening traps (at most " + Percent(kGentleOpeningTraps) + ")";
        if (!why.empty())
            faults.push_back(s.name + " brings " + IdeaList(s.brings) +
                             " but is not gentle: " + why);
    }

    // Hard flags: every session harder than the easiest flagged one is flagged.
    const SessionCurve* easiest = nullptr;
    for (const SessionCurve& s : set)
        if (s.hard && (!easiest || s.difficulty() < easiest->difficulty())) easiest = &s;
    if (easiest) {
        // With flagged sessions at 1.5 and 3.0, any unflagged one above 1.5 is a fault, in
        // whatever level it stands. Equal difficulty is accepted.
        for (const SessionCurve& s : set)
            if (!s.hard && s.difficulty() > easiest->difficulty())
                faults.push_back(s.name + ": " + Number(s.difficulty()) +
                                 " hidden traps, more than the easiest hard session (" +
                                 easiest->name + ", " + Number(easiest->difficulty()) +
                                 "), and not flagged hard");
    }
    // Per level: its hardest session, and whether it has a flagged one.
    struct Level {
        std::string name;
        const SessionCurve* hardest = nullptr;
        const SessionCurve* hardestFlagged = nullptr;
    };
    // Keyed by build number, so that the level after a hard one can be found by adding 1.
    std::map<int, Level> levels;
    for (const SessionCurve& s : set) {
        // Number 0 marks a session that belongs to no level of the build.
        if (s.level <= 0) continue;
        Level& l = levels[s.level];
        // Keeps the part before the slash, "Level05" of "Level05/Session2"; a name without a slash
        // is kept whole.
        l.name = s.name.substr(0, s.name.find('/'));
        if (!l.hardest || s.difficulty() > l.hardest->difficulty()) l.hardest = &s;
        if (s.hard && (!l.hardestFlagged || s.difficulty() > l.hardestFlagged->difficulty()))
            l.hardestFlagged = &s;
    }
    for (const auto& [number, l] : levels) {
        if (!l.hardestFlagged) continue;
        // `hardest` is set whenever `hardestFlagged` is, since both come from the same sessions. A
        // tie between a flagged and an unflagged session is no fault.
        if (l.hardest->difficulty() > l.hardestFlagged->difficulty())
            faults.push_back(l.hardest->name + ": the hardest session of " + l.name + " (" +
                             Number(l.hardest->difficulty()) +
                             " hidden traps) is not the one flagged hard");
        // Looked up with find, because operator[] would add an empty level to the map being
        // walked. The last level, or one followed by a gap in the numbers, has no rest to check.
        auto rest = levels.find(number + 1);
        if (rest == levels.end()) continue;
        const Level& r = rest->second;
        if (r.hardestFlagged)
            faults.push_back(r.hardestFlagged->name + ": " + r.name + " follows the hard " +
                             l.name + " and is to rest, but has a hard session");
        // The limit scales with the hard level before it. Were the share 0.5, a hard level
        // measuring 4.00 would allow the next one up to 2.00.
        const double most = kRestShare * l.hardest->difficulty();
        if (r.hardest->difficulty() > most + 1e-9)
            faults.push_back(r.hardest->name + ": " + r.name + " rests after the hard " + l.name +
                             " but measures " + Number(r.hardest->difficulty()) +
                             " hidden traps, more than " + Percent(kRestShare) + " of its " +
                             Number(l.hardest->difficulty()) + " (" + Number(most) + ")");
    }
    return faults;
}

std::string FormatCurve(const std::vector<SessionCurve>& set) {
    std::ostringstream out;
    for (const SessionCurve& s : set) {
        out << s.name << "  " << s.rows << "x" << s.cols << "  " << EnumName(s.family) << "  "
            << s.figures << " figures" << (s.hard ? "  HARD" : "");
        if (s.draws > 1) out << "  " << s.draws << " draws";
        // Without a clearable draw there is nothing in the spreads to print, so the line ends
        // here.
        if (s.clearableDraws == 0) {
            out << "  cannot be cleared\n";
            continue;
        }
        // The plain count of opening traps belongs to the first clearable draw, while the
        // percentage beside it spans all clearable ones, so the two need not agree. Passing
        // clearableDraws rather than draws prints a single number when only one draw could be
        // measured.
        out << "  dead-end notices " << SpreadText(s.deadEnds, s.clearableDraws, false)
            << "  opening traps " << s.losingOpenings << "/" << s.openings << " "
            << SpreadText(s.openingTraps, s.clearableDraws, true) << "  hidden traps "
            << SpreadText(s.hiddenTraps, s.clearableDraws, false);
        if (!s.brings.empty()) out << "  brings " << IdeaList(s.brings);
        char timing[32];
        std::snprintf(timing, sizeof timing, "  [%.0f ms]", s.milliseconds);
        out << timing << "\n";
    }
    return out.str();
}

std::string CurveJson(const std::vector<SessionCurve>& set, const std::vector<std::string>& faults,
                      const CurveOptions& options) {
    Json sessions = Json::array();
    for (const SessionCurve& s : set) {
        Json ideas = Json::array(), brings = Json::array();
        for (Idea i : s.ideas)
            ideas.push_back(IdeaName(i));
        for (Idea i : s.brings)
            brings.push_back(IdeaName(i));
        // The measures go out unrounded, unlike the two decimals of FormatCurve, so a reader of
        // the JSON can compare them exactly.
        sessions.push_back(Json{{"name", s.name},
                                {"level", s.level},
                                {"hard", s.hard},
                                {"rows", s.rows},
                                {"cols", s.cols},
                                {"family", EnumName(s.family)},
                                {"figures", s.figures},
                                {"ideas", ideas},
                                {"brings", brings},
                                {"randomCells", s.randomCells},
                                {"draws", s.draws},
                                {"clearableDraws", s.clearableDraws},
                                {"decided", s.decided},
                                {"openings", s.openings},
                                {"losingOpenings", s.losingOpenings},
                                {"deadEnds", SpreadJson(s.deadEnds)},
                                {"openingTraps", SpreadJson(s.openingTraps)},
                                {"hiddenTraps", SpreadJson(s.hiddenTraps)},
                                {"milliseconds", s.milliseconds}});
    }
    // The play-throughs and the seed are stored with the results, since numbers measured under
    // other settings are not directly comparable.
    Json doc{{"playThroughs", options.measure.playThroughs},
             {"seed", options.measure.seed},
             {"difficulty", "hiddenTraps"},
             {"sessions", sessions},
             {"faults", faults}};
    return doc.dump(2) + "\n";
}

}  // namespace ph
