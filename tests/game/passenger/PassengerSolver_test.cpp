// The passenger solver on small floors with known answers, and the same floors played through
// the real level with the solver's drawings as touches: after every walk the game's places hold
// what the solver said they would.
#include <gtest/gtest.h>

#include <sstream>

#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/LiveFloor.h"
#include "game/passenger/PassengerSolver.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

struct FloorCase {
    const char* name;
    const char* floor;   // rows and path lines, as in a script's floor block
    const char* before;  // moves played first, "t2c1-t1c0 ...", or ""
    PassengerVerdict verdict;
    int least;  // moves of the shortest way, when it can be won
};

const FloorCase kCases[] = {
    // The input is behind the gate's place: the queue closes up and the head lets Red out.
    {"one_walk", ". . .\n. . .\n. . .\nForward t0c0:out=Red t1c0:in\nForward t2c2:move:Red\n", "",
     PassengerVerdict::Winnable, 1},
    {"no_gate_of_its_colour",
     ". . .\n. . .\n. . .\nForward t0c0:out=Red t1c0:in\nForward t2c2:move:Blue\n", "",
     PassengerVerdict::Lost, 0},
    // Starting passengers of the gate's colour leave before the first touch.
    {"out_at_the_start", ". . .\n. . .\n. . .\nForward t0c1:out=Red t1c1:Red t2c1:Red\n", "",
     PassengerVerdict::Winnable, 0},
    {"planters_wall_it_off",
     ". . .\n# # #\n. . .\nForward t0c0:out=Red t0c1:in\nForward t2c1:move:Red\n", "",
     PassengerVerdict::Lost, 0},
    // A fixed place keeps drawings off its tile just as a planter does.
    {"fixed_places_wall_it_off",
     ". . .\n. . .\n. . .\nForward t0c0:out=Red t0c1:in\nLeft t1c0 t1c1 t1c2\n"
     "Forward t2c1:move:Red\n",
     "", PassengerVerdict::Lost, 0},
    // The only way to the Red queue crosses the free input of another queue: a drag onto it
    // would end there, a tap on it draws over it.
    {"over_a_free_input",
     ". . .\n_ . _\n. . .\nForward t0c0:out=Red t0c1:in\nLeft t1c1:in\nForward t2c1:move:Red\n", "",
     PassengerVerdict::Winnable, 1},
    // A passenger routed onto the gate's own place is not tested (nothing moved up to it).
    {"onto_the_gates_place", ". . .\n. . .\nForward t0c1:out=Red:in\nForward t1c1:move:Red\n", "",
     PassengerVerdict::Lost, 0},
    // Blue first into its own queue, then Red; Blue into the Red queue blocks it for good.
    {"two_colours",
     ". . . . .\n. . . . .\n. . . . .\n. . . . .\nForward t0c0:out=Red t1c0 t2c0:in\n"
     "Forward t0c4:out=Blue t1c4 t2c4:in\nForward t2c2:move:Blue t3c2:move:Red\n",
     "", PassengerVerdict::Winnable, 2},
    {"the_wrong_queue",
     ". . . . .\n. . . . .\n. . . . .\n. . . . .\nForward t0c0:out=Red t1c0 t2c0:in\n"
     "Forward t0c4:out=Blue t1c4 t2c4:in\nForward t2c2:move:Blue t3c2:move:Red\n",
     "t2c2-t2c0", PassengerVerdict::Lost, 0},
    // Blue stands at the Red gate ahead of Red: sent round to the back of its own queue it lets
    // Red up to the gate, then waits at the head for its own way out.
    {"to_the_back_of_its_queue",
     ". . . .\n. . . .\n. . . .\n. . . .\nForward t0c1:out=Red:move:Blue t1c1:move:Red t2c1:in\n"
     "Forward t0c3:out=Blue t3c3:in\n",
     "t0c1-t2c1", PassengerVerdict::Winnable, 1},
    // A passenger on a movable place with a hole and a fixed place round it cannot be picked
    // up to anywhere.
    {"boxed_in", "_ . .\n. . .\nForward t0c2:out=Red t0c1:in\nRight t1c0:move:Red t1c1\n", "",
     PassengerVerdict::Lost, 0},
};

RuleFloor FloorOf(const char* text) {
    std::vector<std::string> rows, paths;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) (IsFloorPathLine(line) ? paths : rows).push_back(line);
    std::string error;
    auto layout = ParseFloor(rows, paths, error);
    EXPECT_TRUE(layout) << error;
    return layout ? RuleFloorFromLayout(*layout) : RuleFloor();
}

// The place standing on the named tile.
int PlaceOn(const RuleFloor& floor, const std::string& tile) {
    for (const RuleTile& t : floor.tiles)
        if (t.name == tile) return t.point;
    return -1;
}

std::vector<PassengerMove> MovesOf(const RuleFloor& floor, const std::string& text) {
    std::vector<PassengerMove> moves;
    std::istringstream in(text);
    for (std::string m; in >> m;) {
        size_t dash = m.find('-');
        moves.push_back({PlaceOn(floor, m.substr(0, dash)), PlaceOn(floor, m.substr(dash + 1))});
    }
    return moves;
}

TEST(PassengerSolverTest, DecidesSmallFloors) {
    for (const FloorCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const RuleFloor floor = FloorOf(c.floor);
        const PassengerSolver solver(floor);
        PassengerState s = solver.Start();
        for (PassengerMove m : MovesOf(floor, c.before)) {
            auto next = solver.Play(s, m);
            ASSERT_TRUE(next) << PassengerMoveText(floor, m) << " is not open";
            s = *next;
        }
        PassengerSearch search(floor, s);
        search.Run();
        ASSERT_EQ(EnumName(search.verdict()), EnumName(c.verdict));
        if (c.verdict != PassengerVerdict::Winnable) continue;
        EXPECT_EQ(static_cast<int>(search.solution().size()), c.least);
        for (PassengerMove m : search.solution()) {
            auto next = solver.Play(s, m);
            ASSERT_TRUE(next);
            s = *next;
        }
        EXPECT_TRUE(PassengerSolver::Won(s));
    }
}

TEST(PassengerSolverTest, DrawingsGoAroundAFreeInputWhenTheyCanAndOverItWhenTheyMust) {
    const RuleFloor floor = FloorOf(
        ". . .\n_ . _\n. . .\nForward t0c0:out=Red t0c1:in\nLeft t1c1:in\nForward t2c1:move:Red\n");
    const PassengerSolver solver(floor);
    const PassengerMove move = MovesOf(floor, "t2c1-t0c1")[0];
    std::vector<int> tiles = solver.Drawing(solver.Start(), move);
    std::string drawn, touches;
    for (int t : tiles)
        drawn += floor.tiles[size_t(t)].name + " ";
    EXPECT_EQ(drawn, "t2c1 t1c1 t0c1 ");
    for (const DrawTouch& t : TouchesForDrawing(solver, solver.Start(), tiles))
        touches +=
            std::string("DMU").substr(size_t(t.kind), 1) + floor.tiles[size_t(t.tile)].name + " ";
    EXPECT_EQ(touches, "Dt2c1 Ut2c1 Dt1c1 Mt0c1 Ut0c1 ");
    // A player who never taps has no way: a drag onto the free input would end the drawing there.
    const PassengerSolver plain(floor, false);
    EXPECT_TRUE(plain.Drawing(plain.Start(), move).empty());
    for (const PassengerSolver::Next& next : plain.Moves(plain.Start()))
        EXPECT_NE(next.move.to, move.to);

    // With a way round, the drawing takes it and no tap is needed.
    const RuleFloor open = FloorOf(
        ". . .\n. . .\n. . .\nForward t0c0:out=Red t0c1:in\nLeft t1c1:in\nForward t2c1:move:Red\n");
    const PassengerSolver around(open);
    tiles = around.Drawing(around.Start(), MovesOf(open, "t2c1-t0c1")[0]);
    ASSERT_FALSE(tiles.empty());
    for (int t : tiles)
        EXPECT_NE(open.tiles[size_t(t)].name, "t1c1");
    for (const DrawTouch& t : TouchesForDrawing(around, around.Start(), tiles))
        EXPECT_TRUE(t.kind != DrawTouch::Down || t.tile == tiles[0]);
}

class PassengerAgreementTest : public LevelTest {
  protected:
    // Draws the move's tiles with touches, one a frame, and waits for the floor to settle.
    void PlayMove(const PassengerSolver& solver, const LiveFloor& live, const PassengerState& s,
                  PassengerMove m) {
        std::string script;
        for (const DrawTouch& t : TouchesForDrawing(solver, s, solver.Drawing(s, m))) {
            const std::string& tile = live.floor.tiles[size_t(t.tile)].name;
            script += t.kind == DrawTouch::Down   ? "down " + tile + "\n"
                      : t.kind == DrawTouch::Drag ? "drag " + tile + "\n"
                                                  : std::string("up\n");
        }
        Script(script);
        Settle(live);
    }
    void Settle(const LiveFloor& live) {
        auto* controller = FindObjectOfType<GridManagerQueue>();
        for (int k = 0; k < 600 && !(live.Settled(controller) && !controller->isDrawing); ++k)
            Frames(1);
        ASSERT_TRUE(live.Settled(controller)) << "the floor never came to rest";
    }
};

std::string Places(const RuleFloor& floor, const PassengerState& s) {
    std::string text;
    for (size_t p = 0; p < s.size(); ++p)
        text += floor.points[p].name + "=" +
                (s[p] == kFreePlace ? std::string("-") : EnumName(ColorOfPassenger(s[p]))) + " ";
    return text;
}

TEST_F(PassengerAgreementTest, TheGameDoesWhatTheSolverSays) {
    for (const FloorCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Script(std::string("floor\n") + c.floor + "end\nload Passenger01\nframes 3\n");
        LiveFloor live = ReadLiveFloor();
        const PassengerSolver solver(live.floor);
        // The game's floor is the notation's, tile for tile and place for place.
        const RuleFloor written = FloorOf(c.floor);
        ASSERT_EQ(live.floor.tiles.size(), written.tiles.size());
        for (size_t t = 0; t < written.tiles.size(); ++t) {
            EXPECT_EQ(live.floor.tiles[t].name, written.tiles[t].name);
            EXPECT_EQ(live.floor.tiles[t].walkable, written.tiles[t].walkable)
                << written.tiles[t].name;
            EXPECT_EQ(live.floor.tiles[t].neighbours, written.tiles[t].neighbours);
            EXPECT_EQ(live.floor.tiles[t].point, written.tiles[t].point);
        }
        ASSERT_EQ(live.floor.placed, written.placed);
        Settle(live);
        PassengerState s = solver.Start();
        ASSERT_EQ(Places(live.floor, live.State()), Places(live.floor, s)) << "at the start";
        // The moves written first, then the solver's way from there.
        for (int part = 0; part < 2; ++part) {
            std::vector<PassengerMove> moves = MovesOf(live.floor, c.before);
            if (part == 1) {
                PassengerSearch search(live.floor, s);
                search.Run();
                moves = search.solution();
            }
            for (PassengerMove m : moves) {
                auto next = solver.Play(s, m);
                ASSERT_TRUE(next) << PassengerMoveText(live.floor, m) << " is not open";
                PlayMove(solver, live, s, m);
                s = *next;
                ASSERT_EQ(Places(live.floor, live.State()), Places(live.floor, s))
                    << "after " << PassengerMoveText(live.floor, m);
            }
        }
        EXPECT_EQ(PassengerSolver::Won(s), c.verdict == PassengerVerdict::Winnable);
    }
}

}  // namespace
}  // namespace ph::test
