// Passenger levels played frame by frame where a scenario cannot reach: the haptics switch, very
// long frames, the floor generator of the controller and the floor notation's errors in content.
#include <gtest/gtest.h>

#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerControl.h"
#include "game/passenger/PassengerManager.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/services/Haptics.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class PassengerTest : public LevelTest {
  protected:
    void LoadFloor(const std::string& floor) {
        Script("floor\n" + floor + "end\nload Passenger01\nframes 3\n");
    }
    static PassengerControl& Passenger(const std::string& name) {
        return *FindScenarioObject(name)->GetComponent<PassengerControl>();
    }
};

// Rows and places shared by the walk tests: Red stands at t2c0 and walks right to an input at
// t2c3 whose queue leads to a Red gate at t1c3.
const char* const kRightwardsWalk =
    ". . . .\n"
    ". . . .\n"
    ". . . .\n"
    "Forward t1c3:out=Red t2c3:in\n"
    "Right t2c0:move:Red\n"
    "Right t0c0:move:Blue\n";

TEST_F(PassengerTest, WalksAndPassesAreSilentWhileHapticsAreOff) {
    LoadFloor(kRightwardsWalk);
    Haptics::SetHapticsEnabled(false);
    Script("down t2c0\ndrag t2c1\ndrag t2c2\ndrag t2c3\nup\n");
    RunSeconds(1.2);
    EXPECT_EQ(FindObjectOfType<PassengerManager>()->InGamePassenger.size(), 1u)
        << "the Red passenger should be on its way out";
    EXPECT_EQ(Haptics::playedCount(), 0u);
    Haptics::SetHapticsEnabled(true);
}

TEST_F(PassengerTest, AVeryLongFrameLandsOnTheTargetAndTakesTheNextPointAtOnce) {
    // The input is a queue of its own, so nothing moves the passenger on after the walk.
    LoadFloor(". . . .\n. . . .\n. . . .\nForward t2c3:in\nRight t2c0:move:Red\n");
    Script("down t2c0\ndrag t2c1\ndrag t2c2\ndrag t2c3\nup\n");
    PassengerControl& red = Passenger("Passenger_Red");
    ASSERT_TRUE(red.isWalking);
    const int before = red.currentPointIndex;
    // A third of a second is the longest frame: 2 units of walking, twice the tile pitch.
    for (int k = 1; red.isWalking && k <= 4; ++k) {
        Engine::Get().Frame(1.0 / 3);
        if (!red.isWalking) break;
        const int reached = red.currentPointIndex - 1;
        ASSERT_GE(reached, before) << "frame " << k;
        Vector3 tile = (*red.WalkPoints)[static_cast<size_t>(reached)]->transform().position();
        EXPECT_TRUE(Near(red.transform().position(), {tile.x, 0, tile.z})) << "frame " << k;
    }
    EXPECT_FALSE(red.isWalking);
    EXPECT_TRUE(Near(red.transform().position(), {1.5f, 0, -1}));
}

TEST_F(PassengerTest, TheControllersFloorGeneratorLaysTilesFromTheOrigin) {
    LoadFloor(kRightwardsWalk);
    GridManagerQueue& floor = *FindObjectOfType<GridManagerQueue>();
    floor.GridObject = Templates::Find("FloorTile");
    ASSERT_TRUE(floor.GridObject);
    floor.Xnum = 3;
    floor.Ynum = 2;
    floor.GridWidth = 2;
    floor.SetGrid();
    GameObject* parent = nullptr;
    for (const auto& o : Engine::Get().objects())
        if (o && o->name == "Grid") parent = o.get();
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(Near(parent->transform().position(), {0, 0, 0}));
    std::vector<Vector3> want = {{-3, 0, -3}, {-3, 0, -1}, {-1, 0, -3},
                                 {-1, 0, -1}, {1, 0, -3},  {1, 0, -1}};
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(Near(parent->transform().GetChild(static_cast<int>(i))->position(), want[i]));
}

TEST_F(PassengerTest, ContentAndScriptsRefuseBrokenFloors) {
    Json doc = Json::parse(R"({"objects": [{"name": "Floor", "generate": "passengerFloor",
        "params": {"rows": [". x"], "spin": 1}}]})");
    EXPECT_FALSE(Content::BuildScene(doc, "scenes/Bad.json"));
    const std::vector<std::string> want = {
        "scenes/Bad.json: objects[0].params.spin: unknown floor parameter (rows, paths, width, "
        "tile, blocker, point, movablePoint)",
        "scenes/Bad.json: objects[0].params: row 0, column 1: unknown tile \"x\" (. tile, # "
        "blocked tile, _ no tile)"};
    EXPECT_EQ(Content::errors(), want);

    Scenario s(out, err);
    EXPECT_EQ(s.Run("floor\n. .\nForward t0c5\nend\n", "bad.scn"), Scenario::kWrong);
    EXPECT_NE(err.str().find("passenger floor: path 0: there is no tile t0c5"), std::string::npos)
        << err.str();
    Log::Clear();  // the refused content logged its errors
}

}  // namespace
}  // namespace ph::test
