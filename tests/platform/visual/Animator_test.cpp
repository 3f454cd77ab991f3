/*
 * Drives a state machine with triggers and checks which state it is in and how that state's clip
 * poses a small figure. Setup loads the clips first and then the controller that refers to them by
 * name. The tests set triggers, step frames and read the state, its time or the transforms; a
 * trigger acts only when a frame runs, so the order of the two matters. The last two tests leave
 * the animator aside and check curves, clip times and the errors of the loaders.
 */
#include <functional>

#include "RenderFixture.h"

namespace ph::test {
namespace {

// A figure with a body and an arm, clips that pose the arm, and a controller with the game's
// trigger names.
class AnimatorTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(LoadAsset<AnimationClip>("Idle", Json::parse(R"({"loop": true, "curves": [
            {"path": "Body/ArmL", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 0, 0]]]}]})")));
        ASSERT_TRUE(LoadAsset<AnimationClip>("Walk", Json::parse(R"({"loop": true, "curves": [
            {"path": "Body/ArmL", "property": "localRotation", "keys": [[0, [0, 0, 0]], [0.5, [60, 0, 0]], [1, [0, 0, 0]]]},
            {"path": "Body", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                                    {"time": 1, "value": [0, 0.2, 0]}]}]})")));
        // An empty path means the animated object itself, so this clip squashes the whole figure.
        ASSERT_TRUE(LoadAsset<AnimationClip>("Crash", Json::parse(R"({"length": 0.5, "curves": [
            {"path": "", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [1, 0.5, 1]]]}]})")));
        // Transitions without `from` are open to any state, while Help can be reached from Idle
        // alone. Crash_1 returns to Idle by time, with no trigger. The entry state is Idle through
        // defaultState, although Walk is listed first.
        controller = LoadAsset<AnimatorController>("Cubeman", Json::parse(R"({
            "defaultState": "Idle",
            "states": [{"name": "Walk", "clip": "Walk"}, {"name": "Idle", "clip": "Idle"},
                       {"name": "Crash_1", "clip": "Crash", "speed": 2}, {"name": "Help"}],
            "transitions": [
                {"to": "Walk", "trigger": "Walk"},
                {"to": "Idle", "trigger": "Idle_1", "canTransitionToSelf": false},
                {"to": "Crash_1", "trigger": "Crash_1"},
                {"from": "Idle", "to": "Help", "trigger": "Help"},
                {"from": "Crash_1", "to": "Idle", "exitTime": 1}]})"));
        ASSERT_TRUE(controller) << (ctx.errors().empty() ? "" : ctx.errors()[0]);

        figure = GameObject::Create("Figure");
        GameObject* body = GameObject::Create("Body", &figure->transform());
        arm = &GameObject::Create("ArmL", &body->transform())->transform();
        animator = figure->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
    }
    // Steps frames until `seconds` of game time have passed.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    std::shared_ptr<AnimatorController> controller;
    GameObject* figure = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndTheClipPosesTheChildren) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

    animator->SetTrigger("Walk");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    EXPECT_FALSE(animator->IsTriggerSet("Walk"));  // taken by the transition

    // The frame that takes the transition enters Walk at time zero, so these 15 frames are 0.25 s.
    // The arm turns 2 degrees a frame, so being one frame off would exceed the tolerance. The body
    // rises to 0.2 * 0.25 = 0.05.
    Seconds(0.25f);  // a quarter of the way: half of the 60 degree swing
    EXPECT_NEAR(math::Angle(arm->localRotation, math::Euler(30, 0, 0)), 0, 0.5f);
    EXPECT_NEAR(arm->parent()->localPosition.y, 0.05f, 0.005f);

    animator->SetTrigger("Idle_1");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_NEAR(math::Angle(arm->localRotation, math::Identity()), 0, 0.01f);
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionTakesItOrItIsReset) {
    Frames(1);
    animator->SetTrigger("Idle_1");  // already idle and the transition may not restart the state
    Frames(3);
    EXPECT_TRUE(animator->IsTriggerSet("Idle_1"));

    // The left-over trigger fires as soon as its transition can be taken: straight back to idle.
    animator->SetTrigger("Walk");
    // One transition is taken per frame: Idle_1 is still set, yet this frame ends in Walk and only
    // the next goes back.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Idle_1"));

    // The game resets before it sets, which avoids exactly that.
    animator->SetTrigger("Idle_1");
    Frames(1);
    // Without the reset, the second of the two frames below would land in Idle, as it did above.
    animator->ResetTrigger("Idle_1");
    animator->SetTrigger("Walk");
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");

    // "Help" only leaves Idle, so in Walk it waits.
    animator->SetTrigger("Help");
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    animator->SetTrigger("Idle_1");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Help was set in Walk and survives the change to Idle, where its transition opens; that takes
    // one more frame.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Help");
}

TEST_F(AnimatorTest, ExitTimeReturnsAfterTheClipEnds) {
    Frames(1);
    animator->SetTrigger("Crash_1");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Crash_1");
    // The 0.5 s clip at state speed 2 takes 0.25 s.
    Seconds(0.2f);
    // After 12 frames at double speed the clip is at 0.4 s, so the scale is 1 - 0.5 * 0.8 = 0.6.
    EXPECT_EQ(animator->GetCurrentStateName(), "Crash_1");
    EXPECT_LT(figure->transform().localScale.y, 0.9f);
    // 18 frames in all pass the 15 that the clip needs. exitTime counts clip lengths, not seconds,
    // so 1 is the clip's end.
    Seconds(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Idle does not drive the scale, so the crash's squash does not outlive its state.
    EXPECT_NEAR(figure->transform().localScale.y, 1, 1e-4f);
}

TEST_F(AnimatorTest, ValuesTheNewStateDoesNotDriveReturnToRest) {
    Transform* body = figure->transform().Find("Body");
    Frames(1);
    animator->SetTrigger("Walk");
    // The first of these 15 frames takes the trigger, which leaves 14 for the clip: 0.2 * 14 / 60
    // is about 0.047, hence the bound of 0.04.
    Seconds(0.25f);
    ASSERT_GT(body->localPosition.y, 0.04f);  // mid-stride, the body raised
    animator->SetTrigger("Idle_1");
    Frames(1);
    EXPECT_FLOAT_EQ(body->localPosition.y, 0);
    EXPECT_NEAR(math::Angle(arm->localRotation, math::Identity()), 0, 0.01f);

    // A state without a clip holds whatever pose it was entered with.
    animator->SetTrigger("Help");
    Frames(1);
    // Written after Help is entered: with no clip to pose the body, the next frames must leave the
    // value alone.
    body->localPosition = {0, 0.3f, 0};
    Frames(3);
    EXPECT_EQ(animator->GetCurrentStateName(), "Help");
    EXPECT_FLOAT_EQ(body->localPosition.y, 0.3f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezesThePose) {
    Frames(1);
    animator->SetTrigger("Walk");
    animator->speed = 0;
    Frames(10);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");  // transitions still happen
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
    animator->speed = 2;
    Frames(15);
    EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, SetTriggersAreRecordedWithTheirGameTime) {
    Frames(30);
    // The controller has no transition for either name. Both are recorded all the same, and stay
    // set because nothing takes them.
    animator->SetTrigger("HandBomb");
    animator->SetTrigger("Fall");
    auto records = animator->lastTriggers();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "HandBomb");
    EXPECT_NEAR(records[0].time, 0.5f, 1e-4f);
    EXPECT_EQ(records[1].name, "Fall");

    Json dump = DumpFields(*animator);
    EXPECT_EQ(dump["currentState"], "Idle");
    EXPECT_EQ(dump["setTriggers"], Json::array({"HandBomb", "Fall"}));
    EXPECT_EQ(dump["lastTriggers"][1]["name"], "Fall");

    // With the two above these make 42 sets, which fill the history only while kTriggerHistory is
    // at most 42.
    for (int i = 0; i < 40; ++i)
        animator->SetTrigger("Run");
    EXPECT_EQ(animator->lastTriggers().size(), Animator::kTriggerHistory);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPose) {
    // A copy, so that the fade does not change the fixture's own controller. The index below
    // relies on Walk being first in the JSON list of transitions.
    auto faded = std::make_shared<AnimatorController>(*controller);
    faded->transitions[0].duration = 0.5f;  // into Walk
    animator->runtimeAnimatorController = faded;
    Frames(1);
    // Idle does not drive the body, so this height belongs to the pose the fade starts from, well
    // away from the 0 where Walk begins.
    figure->transform().Find("Body")->localPosition = {0, 1, 0};
    animator->SetTrigger("Walk");
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(figure->transform().Find("Body")->localPosition.y, 1);
    // Half of the 0.5 s fade: the height lies between the old 1 and Walk's own value, 0.2 per
    // second of state time.
    Frames(15);
    float halfway = figure->transform().Find("Body")->localPosition.y;
    EXPECT_LT(halfway, 1);
    EXPECT_GT(halfway, 0.2f * animator->stateTime());
    // 33 frames, 0.55 s, are past the fade. Walk's clock ran during it, so the pose is the clip's
    // at the current state time.
    Frames(18);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(figure->transform().Find("Body")->localPosition.y, 0.2f * animator->stateTime(),
                1e-3f);
}

TEST_F(AnimatorTest, CopiesStartOverInTheEntryState) {
    Frames(1);
    animator->SetTrigger("Walk");
    Frames(1);
    // The copy shares the controller but not the state reached, and the original stays in Walk.
    GameObject* copy = Instantiate(*figure);
    Animator* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->runtimeAnimatorController, controller);
    EXPECT_EQ(copied->GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
}

// The animator keeps the parts it moves from frame to frame; a part that is replaced, renamed,
// moved elsewhere or given a new parent is found again by its path.
TEST_F(AnimatorTest, PartsChangedUnderAPlayingAnimatorAreFoundAgainByTheirPath) {
    animator->SetTrigger("Walk");
    Seconds(0.25f);
    ASSERT_GT(math::Angle(arm->localRotation, math::Identity()), 10.0f);
    Transform* body = arm->parent();

    struct Case {
        const char* what;
        std::function<Transform*()> change;  // returns the part that should now swing
    };
    // The lambdas capture `arm` by reference, so each case changes the part that the one before it
    // returned. Walk is not restarted in between; the six frames of the three cases keep it in the
    // first half second, where the swing still grows.
    const std::vector<Case> cases = {
        {"renamed away, another takes the name",
         [&] {
             arm->gameObject().name = "Old";
             return &GameObject::Create("ArmL", body)->transform();
         }},
        {"moved under another parent",
         [&] {
             GameObject* other = GameObject::Create("Other", &figure->transform());
             // The part keeps its name but its path becomes Other/ArmL, so Body/ArmL must lead to
             // the new one.
             arm->SetParent(&other->transform());
             return &GameObject::Create("ArmL", body)->transform();
         }},
        {"destroyed and made again",
         [&] {
             Destroy(&arm->gameObject());
             return &GameObject::Create("ArmL", body)->transform();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arm = c.change();
        Frames(2);  // a destroyed part is gone at the end of its frame
        // A new part starts unrotated, so this angle can only come from the animator.
        EXPECT_GT(math::Angle(arm->localRotation, math::Identity()), 1.0f);
    }
}

TEST_F(AnimatorTest, ClipCurvesInterpolateLinearlyAndHoldOutsideTheirKeys) {
    AnimationCurve curve;
    // Time 1 is halfway between the keys, so each number is half of the last key's; 0 and 9 lie
    // outside and give the nearest key.
    curve.keys = {{0.5f, {0, 0, 0}}, {1.5f, {10, -2, 4}}};
    ExpectNear(curve.Evaluate(0), {0, 0, 0});
    ExpectNear(curve.Evaluate(1), {5, -1, 2});
    ExpectNear(curve.Evaluate(9), {10, -2, 4});

    auto walk = Assets::Find<AnimationClip>("Walk");
    // Walk states no length, so it takes the time of its last key.
    EXPECT_FLOAT_EQ(walk->length, 1);
    EXPECT_NEAR(walk->WrapTime(2.25f), 0.25f, 1e-6f);
    auto crash = Assets::Find<AnimationClip>("Crash");
    // Crash does not loop, so a time past its end stays at the end instead of wrapping.
    EXPECT_FLOAT_EQ(crash->WrapTime(3), 0.5f);
}

TEST_F(AnimatorTest, BadDefinitionsAreReported) {
    struct Bad {
        const char* kind;
        const char* json;
        const char* error;
    };
    const Bad cases[] = {
        {"animatorController",
         R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "trigger": "x"}]})",
         "transitions[0].to: no state named \"B\""},
        {"animatorController",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs a trigger or an exitTime"},
        {"animatorController", R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "a second state named \"A\""},
        {"animatorController", R"({"states": [{"name": "A"}], "defaultState": "B"})",
         "defaultState: no state"},
        {"animatorController", R"({"states": [{"name": "A", "clip": "Nope"}]})",
         "no animationClip named \"Nope\""},
        {"animationClip", R"({"curves": [{"path": "A", "property": "localPosition", "keys": []}]})",
         "curves[0]: a curve needs at least one key"},
        {"animationClip",
         R"({"curves": [{"path": "A", "property": "position", "keys": [[0, [0,0,0]]]}]})",
         "\"position\" is not a AnimatedProperty"},
        {"animationClip",
         R"({"curves": [{"path": "A", "property": "localScale", "keys": [[0, 1]]}]})",
         "keys[0]: expected a list of 3 numbers"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.json);
        // A fresh context for each case, so that the first error belongs to this definition and
        // not to an earlier one.
        AssetContext local;
        EXPECT_EQ((*Assets::LoaderFor(b.kind))("X", Json::parse(b.json), local), nullptr);
        ASSERT_FALSE(local.errors().empty());
        EXPECT_NE(local.errors()[0].find(b.error), std::string::npos) << local.errors()[0];
    }
}

}  // namespace
}  // namespace ph::test
