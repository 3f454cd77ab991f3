// The figures' timed routines: glide speeds of a hop, exit points, the crash and the wrong-move
// shake that end where they began, and turns that last 1 / turningSpeed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/flow/GameManager.h"
#include "platform/services/Haptics.h"
#include "platform/visual/Animator.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// Yaw 0 points along +z and yaw 90 along +x, so Facing(90) is about {1, 0, 0}. Comparing forward
// vectors also avoids angle wrap: 225 and -135 give the same result.
Vector3 Facing(float yaw) {
    return {std::sin(yaw * math::kDeg2Rad), 0, std::cos(yaw * math::kDeg2Rad)};
}

bool Running(RoutineHandle h) {
    return Engine::Get().scheduler().IsRunning(h);
}

// Looks through the whole recorded list, so it tells that a trigger was sent but not when; tests
// that care about the final one read back() instead.
bool Triggered(CharacterControl& f, const std::string& name) {
    for (const auto& t : f.animator->lastTriggers())
        if (t.name == name) return true;
    return false;
}

// Counts over the whole played log, so an expected count of 1 also relies on nothing earlier in
// the test having played this preset.
size_t SoftImpacts() {
    size_t n = 0;
    for (const auto& e : Haptics::played())
        n += e.preset == HapticPreset::SoftImpact;
    return n;
}

class MotionTest : public LevelTest {};

// A hop rises and falls at 2 × jumpTime, and jumpTime is 0.7 × jumpSpeed for rigid objects; the
// fall starts in the very step the rise ends, so the figure never rests at the apex.
struct HopCase {
    const char* family;
    // With jumpSpeed 5 a rigid object has jumpTime 3.5 and glides at 7 units per second, 0.14 per
    // step of 0.02 s; a Cubeman keeps jumpTime 5 and covers 0.2.
    float perStep;  // units per physics step with jumpSpeed 5
    // Added to the jumper's own starting height above the target.
    float lift;
};

class HopTest : public MotionTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(HopTest, GlidesAtTwiceTheJumpTime) {
    LoadBoard(GetParam().family, {"R R B"});
    CharacterControl& jumper = Figure("r0c0");
    CharacterControl& target = Figure("r0c1");
    // Computed before the hop starts, because it uses the jumper's resting height, which the
    // routine changes.
    const Vector3 landing = target.transform().position() +
                            Vector3(0, jumper.transform().position().y + GetParam().lift, 0);
    // The probe below reads the fall of this flag as the landing, so it has to be up before the
    // routine starts.
    target.isWaitingToJump = true;
    jumper.StartCoroutine(
        jumper.JumpCoro({&target}, game().jumpSpeed, false, GridDirection::Right));
    // Index 0 is the position right after the routine was started; the i-th probe call then
    // appends index i.
    std::vector<Vector3> path{jumper.transform().position()};
    int landedAt = -1;
    Probe([&] {
        if (landedAt < 0) path.push_back(jumper.transform().position());
        // Runs after the push, so landedAt is the index of the sample taken when the flag was
        // first seen down. It is therefore at least 1, and landedAt - 1 is a valid index.
        if (landedAt < 0 && !target.isWaitingToJump) landedAt = int(path.size()) - 1;
    });
    // The limit of 120 frames ends a hop that never lands; the ASSERT that follows then stops the
    // test before -1 is turned into an index.
    for (int f = 0; f < 120 && landedAt < 0; ++f)
        Frames(1);
    ASSERT_GE(landedAt, 0) << "no landing";
    // The landing point is expected one sample before the flag is seen down.
    EXPECT_TRUE(Near(path[size_t(landedAt) - 1], landing)) << "lands one lift above the target";
    int full = 0;
    for (size_t i = 2; i < size_t(landedAt); ++i) {  // step 1 is a Cubeman's stand-up
        float d = math::Distance(path[i], path[i - 1]);
        EXPECT_LE(d, GetParam().perStep + 1e-5f) << "step " << i;
        EXPECT_GT(d, 0) << "step " << i << " stood still";
        // Counts the steps of full length; a step may be shorter where the rise or the fall ends.
        full += std::fabs(d - GetParam().perStep) < 1e-4f;
    }
    // The loop checks landedAt - 2 steps, so up to three may be short: with landedAt 20, 18 are
    // checked and 15 must be full.
    EXPECT_GE(full, landedAt - 5);
}

INSTANTIATE_TEST_SUITE_P(Families, HopTest,
                         ::testing::Values(HopCase{"VariousObjects", 7 * 0.02f, 0.5f},
                                           HopCase{"Cubeman", 10 * 0.02f, 1}),
                         [](const auto& param) { return std::string(param.param.family); });

// Exit points of a rigid figure come from its own forward and right axes, and keep its height.
struct ExitCase {
    GridDirection direction;
    // At yaw 90 the figure's forward is +x and its left is +z, so Forward exits at {20, 0, 0} and
    // Left at {0, 0, 20}. Diagonals take 10 along both axes.
    float yaw;  // the figure's facing
    // The y given here is not used; the test replaces it with the figure's starting height.
    Vector3 exit;
};

class ExitTest : public MotionTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, LeavesForItsExitPoint) {
    LoadBoard("VariousObjects", {"R B"});
    CharacterControl& f = Figure("r0c0");
    // Starting off the origin shows that the exit is a fixed point and not an offset from the
    // figure: Right at yaw 0 must end at x 20, not 19.5.
    f.transform().SetPosition({-0.5f, 0.7f, 0.25f});
    f.transform().SetRotation(math::Euler(0, GetParam().yaw, 0));
    f.StartCoroutine(f.LeaveCoro(GetParam().direction, false, 0));
    RunSeconds(6);
    Vector3 want = GetParam().exit;
    want.y = 0.7f;
    EXPECT_TRUE(Near(f.transform().position(), want));
    EXPECT_FALSE(f.walkingSmoke->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Directions, ExitTest,
                         ::testing::Values(ExitCase{GridDirection::None, 0, {0, 0, -20}},
                                           ExitCase{GridDirection::Backward, 0, {0, 0, -20}},
                                           ExitCase{GridDirection::Forward, 0, {0, 0, 20}},
                                           ExitCase{GridDirection::Left, 0, {-20, 0, 0}},
                                           ExitCase{GridDirection::Right, 0, {20, 0, 0}},
                                           ExitCase{GridDirection::ForwardRight, 0, {10, 0, 10}},
                                           ExitCase{GridDirection::BackwardLeft, 0, {-10, 0, -10}},
                                           ExitCase{GridDirection::BackwardRight, 0, {10, 0, -10}},
                                           ExitCase{GridDirection::ForwardLeft, 0, {-10, 0, 10}},
                                           ExitCase{GridDirection::Forward, 90, {20, 0, 0}},
                                           ExitCase{GridDirection::Left, 90, {0, 0, 20}}));

// Right is passed in, yet the figure must end at z -20, with x brought from 3 to 0 and its height
// of 1 kept. Unlike the rigid figure above, it still has its smoke on at the end.
TEST_F(MotionTest, ACubemanLeavesForTheBackExitFacingBackward) {
    LoadBoard("Cubeman", {"R B"});
    CharacterControl& f = Figure("r0c0");
    f.transform().SetPosition({3, 1, 2});
    f.StartCoroutine(f.LeaveCoro(GridDirection::Right, true, 0));
    RunSeconds(6);
    EXPECT_TRUE(Near(f.transform().position(), {0, 1, -20}));
    EXPECT_TRUE(Near(f.transform().forward(), {0, 0, -1}));
    EXPECT_TRUE(Triggered(f, "Run"));
    EXPECT_TRUE(f.walkingSmoke->activeSelf());
    EXPECT_EQ(f.animator->lastTriggers().back().name, "Idle_1");
}

TEST_F(MotionTest, ACrashBumpsHalfWayWaitsAndWalksBackExactly) {
    LoadBoard("Cubeman", {"R B"}, 1.2f);
    CharacterControl& f = Figure("r0c0");
    const Vector3 start = f.transform().position();
    const Vector3 other = Figure("r0c1").transform().position();
    RoutineHandle crash = f.StartCoroutine(f.CrashCoro(other, GridDirection::Right, 5));
    float farthest = 0;
    // Both times stay at -1 until their event is seen. A figure that never arrives gives a
    // difference of 0, and one that never leaves a negative one, so the 1.5 second check fails in
    // both cases.
    double arrived = -1, leftAgain = -1;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        float d = math::Distance(f.transform().position(), start);
        if (d > farthest + 1e-6f) farthest = d;
        // Takes the first frame at the midpoint; the next line takes the first later frame clearly
        // short of it, so the difference is the wait.
        if (arrived < 0 && std::fabs(d - 0.6f) < 1e-5f) arrived = Time::timeAsDouble();
        if (arrived >= 0 && leftAgain < 0 && d < 0.6f - 1e-5f) leftAgain = Time::timeAsDouble();
    }
    EXPECT_FALSE(Running(crash));
    EXPECT_NEAR(farthest, 0.6f, 1e-5f) << "the midpoint of a neighbour 1.2 away";
    // The times are sampled once per frame, so the tolerance of 0.05 allows about three frames at
    // 60 per second.
    EXPECT_NEAR(leftAgain - arrived, 1.5, 0.05);
    // Tolerance 0 asks for the very same floats, which summed walking steps would not reliably
    // give; the routine has to end on the stored start itself.
    EXPECT_TRUE(Near(f.transform().position(), start, 0)) << "back exactly where it started";
    EXPECT_TRUE(Near(f.transform().forward(), {0, 0, -1}));
    // Either crash animation will do, as the test does not fix which one is picked.
    EXPECT_TRUE(Triggered(f, "Crash_1") || Triggered(f, "Crash_2"));
    EXPECT_TRUE(Triggered(f, "Walk"));
    EXPECT_EQ(f.animator->lastTriggers().back().name, "Idle_1");
    EXPECT_EQ(SoftImpacts(), 1u);
}

TEST_F(MotionTest, AWrongMoveShakesTenTimesAndSnapsBack) {
    LoadBoard("VariousObjects", {"R B"});
    CharacterControl& f = Figure("r0c0");
    const Vector3 origin = f.transform().position();
    RoutineHandle shake = f.StartCoroutine(f.IncorrectReactionCoro());
    // The first shake is placed at once; every physics step ends one shake (back on the origin)
    // and places the next, until the tenth ends.
    int steps = 0, moved = 0;
    bool over = false;
    Probe([&] {
        // The probe goes on being called for the rest of the second, so this keeps the count at
        // the step in which the routine ended.
        if (over) return;
        ++steps;
        // Checked after counting, so the step that finds the routine finished is included in the
        // 10.
        over = !Running(shake);
        Vector3 p = f.transform().position();
        EXPECT_EQ(p.y, origin.y);
        EXPECT_LE(std::hypot(p.x - origin.x, p.z - origin.z), 0.1f + 1e-6f);
        moved += !Near(p, origin, 0);
    });
    RunSeconds(1);
    EXPECT_FALSE(Running(shake));
    EXPECT_EQ(steps, 10) << "one physics step per shake of at most 0.1";
    // The tenth sample is taken after the figure is back on the origin, so at most 9 can be off
    // it.
    EXPECT_GT(moved, 5);
    EXPECT_TRUE(Near(f.transform().position(), origin, 0));
    EXPECT_EQ(SoftImpacts(), 1u);
}

TEST_F(MotionTest, AWalkBackFromTheCellsCentreFacesBackward) {
    LoadBoard("Cubeman", {"R B"});
    CharacterControl& f = Figure("r0c0");
    GridControl& cell = Cell("r0c0");
    // From here the way home is the cell's characterAppearPos offset, and the facing must come out
    // Backward whatever that offset is.
    f.transform().SetPosition(cell.transform().position());
    f.StartCoroutine(f.BackToOriCoro());
    Frames(3);
    // Checked three frames in, when the walk may still be under way, and again after it has ended.
    EXPECT_TRUE(Near(f.transform().forward(), {0, 0, -1}, 1e-3f)) << "turning Backward";
    RunSeconds(1);
    EXPECT_TRUE(
        Near(f.transform().position(), cell.transform().position() + cell.characterAppearPos));
    EXPECT_TRUE(Near(f.transform().forward(), {0, 0, -1}));
}

// Reads the scene as the renderer sees it, once per frame.
struct DrawProbe : EngineSystem {
    // Must be set before the probe is added to the engine: calling an empty std::function throws.
    std::function<void()> onRender;
    void OnRender() override { onRender(); }
};

// A turn is drawn reaching its rotation 1 / turningSpeed seconds after it starts: t grows by
// one frame's worth per frame and the frame that reaches 1 is the (speed / 60)th drawn.
class TurnTest : public MotionTest, public ::testing::WithParamInterface<float> {};

TEST_P(TurnTest, LastsOneOverTheTurningSpeed) {
    LoadBoard("Cubeman", {"R B"});
    game().turningSpeed = GetParam();
    CharacterControl& f = Figure("r0c0");
    f.transform().SetRotation(math::Identity());
    const Quaternion target = math::Euler(0, 90, 0);
    std::vector<float> drawn;
    DrawProbe probe;
    probe.onRender = [&] { drawn.push_back(math::Angle(f.transform().rotation(), target)); };
    Engine::Get().AddSystem(&probe);
    RoutineHandle turn = f.StartCoroutine(f.LookAtCoro_LineMatch(GridDirection::Right, false, 0));
    // Speeds 5, 2 and 2.5 give 12, 30 and 24 frames. Rounding keeps a float quotient just under a
    // whole number from losing a frame.
    const size_t frames = size_t(std::lround(60 / GetParam()));
    Frames(int(frames) + 3);
    // The probe lives on this test's stack, so it is removed before the ASSERT below, which can
    // return early and would leave the engine with a dangling pointer.
    Engine::Get().RemoveSystem(&probe);

    ASSERT_EQ(drawn.size(), frames + 3);
    EXPECT_GT(drawn[0], 0) << "the turn starts in the first frame";
    EXPECT_LT(drawn[0], 90);
    // An even turn of 90 degrees has 7.5 left at this point at speed 5, and 3 left at speed 2,
    // both well above the limit of 1.
    EXPECT_GT(drawn[frames - 2], 1.0f) << "not there a frame early";
    EXPECT_LT(drawn[frames - 1], 0.01f);
    EXPECT_LT(drawn.back(), 0.01f);
    EXPECT_FALSE(Running(turn));
}

INSTANTIATE_TEST_SUITE_P(Speeds, TurnTest, ::testing::Values(5.0f, 2.0f, 2.5f));

// The yaw of each direction, for both kinds of turn.
TEST_F(MotionTest, TurnsFaceTheYawOfTheirDirection) {
    LoadBoard("Cubeman", {"R B"});
    CharacterControl& f = Figure("r0c0");
    // The last entry is a value outside the listed directions and must turn to yaw 0, as None
    // does.
    const std::pair<GridDirection, float> line[] = {{GridDirection::None, 0},
                                                    {GridDirection::Forward, 0},
                                                    {GridDirection::Backward, 180},
                                                    {GridDirection::Left, -90},
                                                    {GridDirection::Right, 90},
                                                    {GridDirection::ForwardLeft, -45},
                                                    {GridDirection::ForwardRight, 45},
                                                    {GridDirection::BackwardLeft, 225},
                                                    {GridDirection::BackwardRight, 135},
                                                    {static_cast<GridDirection>(12), 0}};
    for (auto [d, yaw] : line) {
        // Starting 30 degrees past the goal makes a turn that does nothing fail: Left begins at
        // -60 and must reach -90.
        f.transform().SetRotation(math::Euler(0, yaw + 30, 0));
        f.StartCoroutine(f.LookAtCoro_LineMatch(d, false, 0));
        // The whole turn has to fit in 20 frames; as it takes 60 / turningSpeed of them, the
        // board's speed must be at least 3.
        Frames(20);
        EXPECT_TRUE(Near(f.transform().forward(), Facing(yaw), 1e-4f)) << EnumName(d);
    }
    // The same check for the plain Direction enum and LookAtCoro, where the unlisted value 7 must
    // also give yaw 0.
    const std::pair<Direction, float> four[] = {
        {Direction::None, 0},   {Direction::Forward, 0}, {Direction::Backward, 180},
        {Direction::Left, -90}, {Direction::Right, 90},  {static_cast<Direction>(7), 0}};
    for (auto [d, yaw] : four) {
        f.transform().SetRotation(math::Euler(0, yaw + 30, 0));
        f.StartCoroutine(f.LookAtCoro(d, false));
        Frames(20);
        EXPECT_TRUE(Near(f.transform().forward(), Facing(yaw), 1e-4f)) << int(d);
    }
}

}  // namespace
}  // namespace ph::test
