/*
 * Decides one passenger floor by search and turns the outcome into printable text. A first search
 * gives the verdict and the moves, which are then replayed through its solver to find the free
 * inputs they draw over. If there are some, a second search runs with taps off, and when traps are
 * asked for, one more runs from each position a first move leads to. The expanded positions of all
 * these searches add up in one total, while the limit applies to each search separately. The
 * formatter works from the finished report and searches nothing.
 */
#include "tools/boardcheck/PassengerCheck.h"

#include "tools/boardcheck/BoardCheck.h"

#include <chrono>
#include <cmath>
#include <set>
#include <sstream>

namespace ph {

FloorReport CheckFloor(const NamedFloor& named, size_t maxExpanded, bool traps, bool taps) {
    auto t0 = std::chrono::steady_clock::now();
    FloorReport r;
    r.name = named.name;
    r.floor = named.floor;
    // Positions are rounded to thousandths before they are compared, so float noise doesn't split
    // a row: 1.2 and 1.2000001 both become 1200. Distinct values are counted, so an empty row
    // between tiles adds nothing.
    std::set<long> xs, zs;
    for (const RuleTile& t : named.floor.tiles) {
        xs.insert(std::lround(t.position.x * 1000));
        zs.insert(std::lround(t.position.z * 1000));
    }
    r.rows = int(zs.size());
    r.cols = int(xs.size());
    r.queues = int(named.floor.paths.size());

    PassengerSearch search(named.floor, PassengerSearchOptions{maxExpanded, false, taps});
    search.Run();
    const PassengerSolver& solver = search.solver();
    r.passengers = PassengerSolver::Passengers(solver.Start());
    r.verdict = search.verdict();
    r.positions = search.expanded();
    r.solution = search.solution();
    // A way that draws over a free input asks the player for a tap there: say where, and how
    // few moves a player needs who never taps one.
    std::set<std::string> tapped;
    PassengerState s = solver.Start();
    for (PassengerMove m : r.solution) {
        const std::vector<int> tiles = solver.Drawing(s, m);
        // The first and last tile of the drawing are left out: of 4 tiles, only 1 and 2 are looked
        // at. Adding to t instead of subtracting from size() keeps the bound right for an empty
        // list, where the unsigned size would wrap round.
        for (size_t t = 1; t + 1 < tiles.size(); ++t)
            if (solver.IsFreeInput(s, tiles[t]))
                tapped.insert(r.floor.tiles[size_t(tiles[t])].name);
        // Played last, because Drawing and IsFreeInput must see the position before the move. The
        // result is dereferenced unchecked, which relies on the moves being replayed in order from
        // the solver's start.
        s = *solver.Play(s, m);
    }
    if (!tapped.empty()) {
        std::string where;
        for (const std::string& t : tapped)
            where += (where.empty() ? "" : ", ") + t;
        PassengerSearch plain(named.floor, PassengerSearchOptions{maxExpanded, false, false});
        plain.Run();
        r.positions += plain.expanded();
        std::string without = "it cannot be won without one";
        if (plain.verdict() == PassengerVerdict::Winnable) {
            without = "without one, least " + std::to_string(plain.solution().size()) + " moves:";
            for (PassengerMove m : plain.solution())
                without += " " + PassengerMoveText(r.floor, m);
        }
        r.notes.push_back("the least way draws over free inputs (a tap on " + where + "); " +
                          without);
    }
    if (r.verdict == PassengerVerdict::Lost) {
        r.notes = solver.PlainFaults(solver.Start());
        if (solver.Moves(solver.Start()).empty() && r.passengers > 0)
            r.notes.push_back("no passenger can be moved at the start");
    }
    // On a floor that isn't won both counts stay 0 and the report shows no traps part. An opening
    // whose own search reaches the limit counts as an opening but not as a losing one.
    if (traps && r.ok()) {
        for (const PassengerSolver::Next& next : solver.Moves(solver.Start())) {
            ++r.openings;
            PassengerSearch after(named.floor, next.state,
                                  PassengerSearchOptions{maxExpanded, false, taps});
            after.Run();
            r.positions += after.expanded();
            if (after.verdict() == PassengerVerdict::Lost) ++r.losingOpenings;
        }
    }
    r.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

std::string FormatFloorReport(const FloorReport& r) {
    std::ostringstream out;
    out << r.name << "  " << r.rows << "x" << r.cols << "  " << r.queues << " queues  "
        << r.passengers << (r.passengers == 1 ? " passenger  " : " passengers  ");
    if (r.verdict == PassengerVerdict::Winnable) {
        out << "solvable  least " << r.solution.size()
            << (r.solution.size() == 1 ? " move:" : " moves:");
        for (PassengerMove m : r.solution)
            out << " " << PassengerMoveText(r.floor, m);
    } else if (r.verdict == PassengerVerdict::Lost) {
        out << "UNSOLVABLE";
    } else {
        out << "UNDECIDED (search limit)";
    }
    // Losing openings come first: "traps 2/5" means that 2 of 5 first moves lose the floor.
    if (r.openings > 0) out << "  traps " << r.losingOpenings << "/" << r.openings;
    out << ReportTail(r.positions, r.milliseconds, r.notes);
    return out.str();
}

}  // namespace ph
