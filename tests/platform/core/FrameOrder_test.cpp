/*
 * Runs whole frames and compares what the engine logged with an exact list, then checks its
 * clocks. A component and an engine system append to the one list returned by Trace(), so
 * callbacks, coroutine resumes and system hooks line up in a single sequence. The later tests read
 * the clock and the physics step count instead, under odd time scales and an overlong frame. Their
 * numbers rest on Frames(1) advancing 1/60 s.
 */
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "EngineFixture.h"

namespace ph::test {
namespace {

// Every callback, routine resume and system hook of a few frames, in the order they happen.
class Everything : public Component {
    PH_COMPONENT(Everything)
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        StartCoroutine(FrameLoop());
        StartCoroutine(PhysicsLoop());
        StartCoroutine(EndLoop());
        StartCoroutine(Timed());
        // Due earlier than the 0.03 s wait, yet expected after it in frame 3: the phase of the
        // frame decides, not the due time.
        Invoke("Delayed", 0.02f);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void Delayed() { Note("Invoke"); }

    // The first wait is logged from inside Start, as the body runs at once up to its first
    // co_await. That wait ends in the same frame, right after Update; the one begun there lasts
    // until the next frame, so a frame has one resume.
    Routine FrameLoop() {
        for (;;) {
            Note("NextFrame-wait");
            co_await NextFrame{};
            Note("NextFrame-resume");
        }
    }
    Routine PhysicsLoop() {
        for (;;) {
            // Waiting before logging keeps this loop silent during Start, so its first entry comes
            // with the first physics step, in frame 2.
            co_await NextPhysicsStep{};
            Note("PhysicsStep-resume");
        }
    }
    Routine EndLoop() {
        for (;;) {
            co_await EndOfFrame{};
            Note("EndOfFrame-resume");
        }
    }
    Routine Timed() {
        co_await Seconds{0.03f};
        Note("Seconds-resume");
    }
    template <class M>
    static void methods(M& m) {
        m("Delayed", &Everything::Delayed);
    }
    static void Note(const char* what) { Trace().push_back(what); }
};
PH_DEFINE_COMPONENT(Everything)

class Hooks : public EngineSystem {
  public:
    void OnPhysicsStep(float) override { Trace().push_back("system-physics"); }
    void OnInputLatch() override { Trace().push_back("input"); }
    void OnRender() override { Trace().push_back("render"); }
    void OnFrameEnd() override { Trace().push_back("frame-end"); }
};

class FrameOrderTest : public EngineTest {};

TEST_F(FrameOrderTest, CallbacksAndResumesFollowTheFrameOrder) {
    Hooks hooks;
    Engine::Get().AddSystem(&hooks);
    Trace().clear();
    // Awake and OnEnable run inside AddComponent, so they come before the "frame 1" marker, while
    // Start waits for the frame itself.
    GameObject::Create("e")->AddComponent<Everything>();
    for (int f = 1; f <= 3; ++f) {
        Trace().push_back("frame " + std::to_string(f));
        Frames(1);
    }
    // The engine holds the address of a local, so it must let go before hooks goes out of scope.
    Engine::Get().RemoveSystem(&hooks);

    // Frame 1 (t = 1/60): no physics step yet; Start queues a 0.03 s wait (due 0.0467) and a
    // 0.02 s delayed call (due 0.0367). Frame 2 (t = 2/60): one step. Frame 3 (t = 0.05): one step,
    // and both fall due: timed waits before delayed calls.
    std::vector<std::string> expected = {
        "Awake",
        "OnEnable",
        "frame 1",
        "Start",
        "NextFrame-wait",
        "input",
        "Update",
        "NextFrame-resume",
        "NextFrame-wait",
        "render",
        "EndOfFrame-resume",
        "frame-end",
        "frame 2",
        "FixedUpdate",
        "system-physics",
        "PhysicsStep-resume",
        "input",
        "Update",
        "NextFrame-resume",
        "NextFrame-wait",
        "render",
        "EndOfFrame-resume",
        "frame-end",
        "frame 3",
        "FixedUpdate",
        "system-physics",
        "PhysicsStep-resume",
        "input",
        "Update",
        "NextFrame-resume",
        "NextFrame-wait",
        "Seconds-resume",
        "Invoke",
        "render",
        "EndOfFrame-resume",
        "frame-end",
    };
    EXPECT_EQ(Trace(), expected);
}

TEST_F(FrameOrderTest, PhysicsStepsFivePerSixFramesAndNoneAtTimeScaleZero) {
    std::vector<int> steps;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        steps.push_back(Engine::Get().physicsStepsLastFrame());
    }
    // Steps are 0.02 s. Frame 1 ends at 0.0167 s, too early for one; frame 2 at 0.0333 s runs the
    // first; frame 6 at 0.1 s the fifth. Frame 7 at 0.1167 s is short of 0.12 s, so it runs none.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}));

    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_EQ(Engine::Get().physicsStepsLastFrame(), 0);
    }
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
}

// The time scale stays within what a frame can carry: below 0 or not a number is 0, above
// kMaxTimeScale (infinity too) is kMaxTimeScale, and whatever was asked, the clocks stay finite
// and the physics steps come back with an ordinary scale.
TEST_F(FrameOrderTest, TheTimeScaleStaysWithinWhatAFrameCanCarry) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float asked, got;
    };
    for (Case c :
         {Case{-5, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
          Case{inf, Engine::kMaxTimeScale}, Case{1e10f, Engine::kMaxTimeScale}, Case{2.5f, 2.5f}}) {
        SCOPED_TRACE(c.asked);
        Time::SetTimeScale(c.asked);
        EXPECT_EQ(Time::timeScale(), c.got);
        Frames(1);
        EXPECT_TRUE(std::isfinite(Time::timeAsDouble()));
        Time::SetTimeScale(1);
        std::vector<int> steps;
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            steps.push_back(Engine::Get().physicsStepsLastFrame());
        }
        // Six frames at scale 1 span 0.1 s, or five steps; one fewer is accepted.
        EXPECT_GE(std::accumulate(steps.begin(), steps.end(), 0), 4);
    }
}

TEST_F(FrameOrderTest, LongFramesAreClampedAndStepsCapped) {
    Engine::Get().Frame(5.0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 3, 1e-6);
    // The clamped 1/3 s would hold 16 whole steps of 0.02 s, so it is the cap that sets this
    // count.
    EXPECT_EQ(Engine::Get().physicsStepsLastFrame(), Engine::kMaxPhysicsStepsPerFrame);
    Frames(1);
    EXPECT_LE(Engine::Get().physicsStepsLastFrame(), 1) << "the dropped steps are not owed";
}

}  // namespace
}  // namespace ph::test
