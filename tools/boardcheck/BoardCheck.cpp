/*
 * Decides whether a board can be cleared by running a search on its colour draws, and turns the
 * outcome into text. DrawsOf lists the colour assignments to try, CheckSession searches each of
 * them and gathers counts, least moves and reasons in one SessionReport, and FormatReport prints
 * that report. The first draw that can be cleared has a special part: it supplies the solution,
 * the board shown and the trap counts. ReportTail closes a report line with the timing and the
 * notes.
 */
#include "tools/boardcheck/BoardCheck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include "game/board/BoardNotation.h"
#include "game/board/BoardRules.h"

namespace ph {
namespace {

// Rows × columns of the cells' positions.
std::pair<int, int> Size(const RuleBoard& b) {
    // Positions are rounded to thousandths, so tiny float differences do not split one row into
    // two. Only places that hold a cell are counted: columns at x 0, 1.2 and 3.6 make three,
    // although a fourth would fit between them.
    std::set<long> xs, zs;
    for (const RuleCell& c : b.cells) {
        xs.insert(std::lround(c.position.x * 1000));
        zs.insert(std::lround(c.position.z * 1000));
    }
    return {int(zs.size()), int(xs.size())};
}

std::string ColorText(const RuleCell& c) {
    return c.rainbow ? std::string("rainbow") : EnumName(c.color);
}

// What keeps a board from being cleared, where one look at the start shows it.
std::vector<std::string> PlainFaults(const RuleBoard& b) {
    std::vector<std::string> notes;
    for (size_t i = 0; i < b.cells.size(); ++i) {
        const RuleCell& c = b.cells[i];
        if (!c.figure || c.stone) continue;
        // keyOf is the index of the cell that holds the key, and a negative value means there is
        // none.
        if (c.caged && c.keyOf < 0) notes.push_back(c.name + ": no key opens its cage");
        if (c.caged && c.keyOf == int(i))
            notes.push_back(c.name + ": its key is inside its own cage");
        bool partner = false;
        for (GridDirection d : kLinkOrder) {
            // Follows one direction link by link. Empty cells and figures of other colours are
            // passed over, since those figures may leave before the pair is played; only a stone
            // or the end of the links closes the line.
            for (int j = c.link[size_t(LinkIndex(d))]; j >= 0 && !partner;
                 j = b.cells[size_t(j)].link[size_t(LinkIndex(d))]) {
                const RuleCell& o = b.cells[size_t(j)];
                if (o.stone) break;
                // Exactly one rainbow figure of the two joins any colour, two plain figures need
                // the same colour, and two rainbow figures do not count as partners.
                if (o.figure && (c.rainbow != o.rainbow || (!c.rainbow && o.color == c.color)))
                    partner = true;
            }
        }
        if (!partner)
            notes.push_back(c.name + " (" + ColorText(c) +
                            ") shares no line with a figure it could join");
        if (c.bombSteps && *c.bombSteps <= 0)
            notes.push_back(c.name + ": its bomb has no moves left");
    }
    return notes;
}

}  // namespace

std::string MoveText(const RuleBoard& board, SolverMove move) {
    return board.cells[size_t(move.from)].name + "-" + board.cells[size_t(move.to)].name;
}

RuleBoard ColourDraws::Drawn(const RuleBoard& board, size_t draw) const {
    // Works on a copy, so the authored board stays as it was for the next draw. The board must be
    // the one the draws were made from, because `cells` holds indices into it.
    RuleBoard drawn = board;
    for (size_t k = 0; k < cells.size(); ++k)
        drawn.cells[cells[k]].color = static_cast<CharacterColor>(colours[draw][k]);
    return drawn;
}

ColourDraws DrawsOf(const RuleBoard& board, int most, unsigned seed) {
    ColourDraws d;
    for (size_t i = 0; i < board.cells.size(); ++i) {
        const RuleCell& c = board.cells[i];
        if (c.figure && !c.stone && c.randomColor && !c.rainbow) d.cells.push_back(i);
    }
    // The number of draws is computed as a double, so many random cells cannot overflow an
    // integer. With no random cell the power is 1, which gives one draw with no colours, and the
    // board is still checked once.
    double all = std::pow(double(kCharacterColorCount), double(d.cells.size()));
    if (all <= double(std::max(most, 1))) {
        for (long k = 0; k < long(all); ++k) {
            std::vector<int> one;
            // Reads the draw number as digits in base kCharacterColorCount, lowest digit first.
            // With 6 colours and two cells, draw 8 gives 8 % 6 = 2 for the first cell and 8 / 6 =
            // 1 for the second.
            for (long v = k, i = 0; i < long(d.cells.size()); ++i, v /= kCharacterColorCount)
                one.push_back(int(v % kCharacterColorCount));
            d.colours.push_back(std::move(one));
        }
        return d;
    }
    // A sample, whose first draw is the board as authored.
    d.every = false;
    // Seeding the generator from the argument lets the same sample be drawn again. Draws are not
    // compared with one another, so a sample may hold the same colours twice.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> colour(0, kCharacterColorCount - 1);
    std::vector<int> authored;
    for (size_t i : d.cells)
        authored.push_back(static_cast<int>(board.cells[i].color));
    d.colours.push_back(authored);
    while (int(d.colours.size()) < most) {
        std::vector<int> one;
        for (size_t i = 0; i < d.cells.size(); ++i)
            one.push_back(colour(gen));
        d.colours.push_back(std::move(one));
    }
    return d;
}

SessionReport CheckSession(const std::string& name, const RuleBoard& board,
                           const CheckOptions& options) {
    auto t0 = std::chrono::steady_clock::now();
    SessionReport r;
    r.name = name;
    r.board = board;
    for (const RuleCell& c : board.cells)
        if (c.figure && !c.stone) ++r.figures;
    const ColourDraws draws = DrawsOf(board, options.draws, options.seed);
    const std::vector<size_t>& random = draws.cells;
    r.randomCells = int(random.size());

    bool first = true;
    for (size_t draw = 0; draw < draws.colours.size(); ++draw) {
        RuleBoard drawn = draws.Drawn(board, draw);
        BoardSearch search(drawn, SearchOptions{options.maxExpanded, options.weight});
        search.Run();
        r.positions += search.expanded();
        ++r.draws;
        // An error of the solver ends the whole check instead of moving on to the next draw. The
        // draw has already been counted, so marking it undecided keeps ok() false.
        if (!search.solver().error().empty()) {
            r.notes.push_back(search.solver().error());
            ++r.undecided;
            break;
        }
        if (search.verdict() == SolveVerdict::Undecided) {
            ++r.undecided;
            continue;
        }
        if (search.verdict() == SolveVerdict::Unsolvable) {
            // Reasons are gathered only while there are no notes yet, so a board with many failing
            // draws does not repeat them for each.
            if (r.notes.empty()) {
                r.notes = PlainFaults(drawn);
                for (CharacterColor c : search.solver().StrandedColors(search.solver().Start()))
                    r.notes.push_back("the " + EnumName(c) +
                                      " figures cannot all be grouped: their lines leave one "
                                      "alone whatever is played first");
                // The colours of the failing draw go in front of the reasons, because those
                // reasons were found on that draw and may not hold for another.
                if (!random.empty()) {
                    std::string colours;
                    for (size_t k = 0; k < random.size(); ++k)
                        colours += (k ? " " : "") + drawn.cells[random[k]].name + "=" +
                                   ColorLetter(drawn.cells[random[k]].color);
                    r.notes.insert(r.notes.begin(), "no way to clear it with " + colours);
                }
            }
            continue;
        }
        int least = int(search.solution().size());
        // Both bounds start from the first solvable draw; otherwise the initial 0 of leastMin
        // would win every later std::min.
        if (r.solvable == 0) {
            r.leastMin = r.leastMax = least;
            r.solution = search.solution();
            if (first) r.board = drawn;
            // How forgiving the board is: the first moves after which it is lost.
            const BoardSolver& solver = search.solver();
            for (const BoardSolver::Next& next : solver.Moves(solver.Start())) {
                // With traps off the loop ends before counting anything, so openings stays 0 and
                // FormatReport leaves the trap part out.
                if (!options.traps) break;
                ++r.openings;
                // Each opening gets a search of its own from the position after it. Only a proven
                // Unsolvable counts as losing; an opening whose search gave up is counted in
                // openings alone.
                BoardSearch after(drawn, next.state,
                                  SearchOptions{options.maxExpanded, options.weight});
                after.Run();
                r.positions += after.expanded();
                if (after.verdict() == SolveVerdict::Unsolvable) {
                    ++r.losingOpenings;
                    r.longestTrap = std::max(r.longestTrap, after.expanded());
                }
            }
        }
        r.leastMin = std::min(r.leastMin, least);
        r.leastMax = std::max(r.leastMax, least);
        ++r.solvable;
        first = false;
    }
    r.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

std::string FormatReport(const SessionReport& r) {
    std::ostringstream out;
    auto [rows, cols] = Size(r.board);
    out << r.name << "  " << rows << "x" << cols << "  " << EnumName(r.board.family) << "  "
        << r.figures << " figures  ";
    // With random cells the share of solvable draws replaces the single verdict, since the draws
    // can differ.
    if (r.randomCells > 0)
        out << r.solvable << "/" << r.draws << " draws solvable  ";
    else if (r.ok())
        out << "solvable  ";
    else if (r.undecided > 0)
        out << "UNDECIDED (search limit)  ";
    else
        out << "UNSOLVABLE  ";
    if (r.solvable > 0) {
        out << "least " << r.leastMin;
        // A range appears only when the draws differ: least counts of 4 and 6 print as "least 4-6
        // moves:", followed by the solution of the first solvable draw.
        if (r.leastMax != r.leastMin) out << "-" << r.leastMax;
        out << (r.leastMax == 1 ? " move:" : " moves:");
        for (const SolverMove& m : r.solution)
            out << " " << MoveText(r.board, m);
    }
    if (r.openings > 0)
        out << "  traps " << r.losingOpenings << "/" << r.openings << " (longest " << r.longestTrap
            << ")";
    out << ReportTail(r.positions, r.milliseconds, r.notes);
    return out.str();
}

std::string ReportTail(size_t positions, double milliseconds,
                       const std::vector<std::string>& notes) {
    // snprintf cuts the text at the buffer's size rather than writing past it. The returned text
    // ends with a newline even when there are no notes.
    char timing[64];
    std::snprintf(timing, sizeof timing, "  [%zu positions, %.1f ms]", positions, milliseconds);
    std::string text = std::string(timing) + "\n";
    for (const std::string& n : notes)
        text += "    " + n + "\n";
    return text;
}

}  // namespace ph
