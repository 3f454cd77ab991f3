/*
 * Runs coroutines and delayed calls by name through the engine frame by frame and checks when each
 * one resumes, ends or is dropped. Mover's routines leave their progress in its public fields, and
 * Calls writes to the shared Trace() list, which the fixture empties before each test.
 * StartCoroutine runs a routine at once up to its first suspension, and many of the expected
 * counts depend on that. The frame arithmetic rests on Frames(1) advancing 1/60 s of unscaled time
 * and on a physics step of 0.02 s.
 */
#include "EngineFixture.h"

namespace ph::test {
namespace {

class Mover : public Component {
    PH_COMPONENT(Mover)
  public:
    // Stays -1 until a routine finishes. Glide stores a number of steps here, Outer the frame
    // number.
    int finishedAtStep = -1;
    int stepsSeen = 0;
    bool afterStop = false;
    // Negative means not resumed yet, since both game time and a frame difference are at least 0.
    float resumedAt = -1;

    // The game's Glide: step = v / |T - S| x physics step, t starts at step; each physics step
    // place at S + (T - S) x clamp(t), wait, then add step; the move ends when t > 1.
    Routine Glide(Vector3 s, Vector3 target, float speed) {
        // For distance 2.5 and speed 7 the step is 7 / 2.5 * 0.02 = 0.056. The 17th position is at
        // t = 0.952 and the next t, 1.008, ends the loop, so there are 17 resumes and the object
        // stops 0.12 short of the target. Speed must be above zero, or t never grows and the loop
        // never ends.
        float step = speed / math::Distance(s, target) * Time::fixedDeltaTime();
        float t = step;
        while (t <= 1) {
            transform().SetPosition(math::Lerp(s, target, t));
            co_await NextPhysicsStep{};
            ++stepsSeen;
            t += step;
        }
        finishedAtStep = stepsSeen;
    }
    Routine StopsItself() {
        co_await NextFrame{};
        // This also ends the routine that is running, but its frame must survive until it
        // suspends, because the next line still writes to the component.
        StopAllCoroutines();
        afterStop = true;  // still runs to the next suspension
        co_await NextFrame{};
        afterStop = false;  // never reached
    }
    Routine WaitOneSecond() {
        co_await Seconds{1};
        resumedAt = Time::time();
    }
    Routine ZeroWait() {
        long started = Time::frameCount();
        co_await Seconds{0};
        // Holds a number of frames here, not a time.
        resumedAt = static_cast<float>(Time::frameCount() - started);
    }
    Routine Inner(int frames) {
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        // Counted before the throw, so a negative count, which skips the loop, still adds one to
        // stepsSeen.
        ++stepsSeen;
        if (frames < 0) throw std::runtime_error("bad count");
    }
    Routine Outer() {
        co_await Inner(2);
        co_await Inner(3);
        finishedAtStep = static_cast<int>(Time::frameCount());
    }
    Routine OuterOfThrowing() {
        co_await Inner(-1);
        finishedAtStep = 99;
    }
    Routine Forever() {
        for (;;) {
            ++stepsSeen;
            co_await NextFrame{};
        }
    }
};
PH_DEFINE_COMPONENT(Mover)

class Calls : public Component {
    PH_COMPONENT(Calls)
  public:
    void A() { Trace().push_back("A"); }
    void B() { Trace().push_back("B"); }
    void C() { Trace().push_back("C"); }
    void Tick() { Trace().push_back("tick"); }
    void Chain() {
        Trace().push_back("chain");
        // Schedules with no delay while due calls are being fired, which tests whether the new
        // call can slip into the same round.
        Invoke("A", 0);
    }
    template <class M>
    static void methods(M& m) {
        m("Chain", &Calls::Chain);
        m("A", &Calls::A);
        m("B", &Calls::B);
        m("C", &Calls::C);
        m("Tick", &Calls::Tick);
    }
};
PH_DEFINE_COMPONENT(Calls)

class RoutineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Trace().clear();
    }
};

// The number of resumes the Glide rule takes, computed with the same float arithmetic.
int GlideSteps(float distance, float speed) {
    // Must mirror Glide's float operations exactly. At distance 1 and speed 5 the step is about
    // 0.1, and rounding alone decides whether the tenth addition still satisfies t <= 1, so a
    // plain division could be off by one.
    float step = speed / distance * 0.02f;
    int n = 0;
    for (float t = step; t <= 1; t += step)
        ++n;
    return n;
}

TEST_F(RoutineTest, GlideResumesOncePerPhysicsStep) {
    struct Case {
        float distance, speed;
    };
    for (Case c : {Case{1, 5}, Case{3, 4}, Case{2.5f, 7}, Case{10, 20}}) {
        Engine::Get().Reset();
        auto* m = GameObject::Create("m")->AddComponent<Mover>();
        Vector3 target(c.distance, 0, 0);
        m->StartCoroutine(m->Glide(Vector3(0), target, c.speed));
        int frames = 0;
        double startFixed = Engine::Get().fixedTime();
        // The frame limit turns a routine that never ends into a failed check instead of a hang.
        while (m->finishedAtStep < 0 && frames < 10000) {
            Frames(1);
            ++frames;
        }
        int expected = GlideSteps(c.distance, c.speed);
        EXPECT_EQ(m->finishedAtStep, expected) << c.distance << " at " << c.speed;
        // Elapsed fixed time over the step length is the number of physics steps, so this proves
        // one resume for each step, none skipped or doubled.
        EXPECT_NEAR((Engine::Get().fixedTime() - startFixed) / 0.02, expected, 1e-6);
        EXPECT_LT(math::Distance(m->transform().position(), target), c.speed * 0.02f + 1e-4f);
    }
}

TEST_F(RoutineTest, SecondsCountScaledGameTime) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    Time::SetTimeScale(0.5f);
    m->StartCoroutine(m->WaitOneSecond());
    // At half speed each frame adds 1/120 s of game time: 119 frames give about 0.992 s, and the
    // 120th reaches the full second after 2 s of unscaled time.
    Frames(119);
    EXPECT_LT(m->resumedAt, 0);
    Frames(1);
    EXPECT_NEAR(m->resumedAt, 1.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
}

TEST_F(RoutineTest, ZeroSecondWaitResumesInALaterFrame) {
    class Starter : public EngineSystem {
      public:
        Mover* m = nullptr;
        void OnPhysicsStep(float) override {
            if (m) m->StartCoroutine(m->ZeroWait());
            // Cleared so that later physics steps don't start the routine again.
            m = nullptr;
        }
    } starter;
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    starter.m = m;
    Engine::Get().AddSystem(&starter);
    // Four frames cover about 0.067 s, enough for at least one 0.02 s physics step to start the
    // routine and for a later frame to resume it.
    Frames(4);
    // The engine was given the address of a local object, so it must be removed before the test
    // returns.
    Engine::Get().RemoveSystem(&starter);
    EXPECT_EQ(m->resumedAt, 1.0f) << "started in a physics step, resumed in the next frame";
}

TEST_F(RoutineTest, NoTimedResumeWhileTimeStands) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    m->StartCoroutine(m->WaitOneSecond());
    Time::SetTimeScale(0);
    Frames(200);
    EXPECT_LT(m->resumedAt, 0);
}

TEST_F(RoutineTest, StopAllCoroutinesFromInsideTheRoutineIsSafe) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    m->StartCoroutine(m->StopsItself());
    m->StartCoroutine(m->Forever());
    Frames(3);
    EXPECT_TRUE(m->afterStop);
    EXPECT_EQ(Engine::Get().scheduler().RunningCount(), 0u);
    // Forever counted once when it was started. StopsItself was started first and resumes first in
    // the next frame, so Forever never gets a second turn.
    EXPECT_EQ(m->stepsSeen, 1) << "the sibling routine stopped too";
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesAndInactiveOwnersCannotStartThem) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    RoutineHandle h = m->StartCoroutine(m->Forever());
    Frames(2);
    EXPECT_TRUE(Engine::Get().scheduler().IsRunning(h));
    m->gameObject().SetActive(false);
    // The routine is gone as soon as SetActive returns, with no frame in between.
    EXPECT_FALSE(Engine::Get().scheduler().IsRunning(h));
    RoutineHandle none = m->StartCoroutine(m->Forever());
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(Log::Contains("Routine could not be started because the object 'm' is inactive"));
}

TEST_F(RoutineTest, StopCoroutineEndsOneRoutine) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    RoutineHandle a = m->StartCoroutine(m->Forever());
    RoutineHandle b = m->StartCoroutine(m->WaitOneSecond());
    m->StopCoroutine(a);
    EXPECT_FALSE(Engine::Get().scheduler().IsRunning(a));
    EXPECT_TRUE(Engine::Get().scheduler().IsRunning(b));
}

TEST_F(RoutineTest, DestroyingTheOwnerDropsItsRoutines) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    m->StartCoroutine(m->Forever());
    Destroy(&m->gameObject());
    Frames(2);
    EXPECT_EQ(Engine::Get().scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheAwaitingOne) {
    auto* m = GameObject::Create("m")->AddComponent<Mover>();
    m->StartCoroutine(m->Outer());
    // Inner(2) ends in frame 2 and Inner(3) starts within that same frame, then waits for frames
    // 3, 4 and 5. After four frames only the first has counted; the fifth ends both the inner and
    // the outer routine.
    Frames(4);
    EXPECT_EQ(m->stepsSeen, 1);
    EXPECT_EQ(m->finishedAtStep, -1);
    Frames(1);
    EXPECT_EQ(m->stepsSeen, 2);
    EXPECT_EQ(m->finishedAtStep, 5);
    EXPECT_EQ(Engine::Get().scheduler().RunningCount(), 0u);

    // Inner(-1) throws before any suspension, so the failure happens inside StartCoroutine.
    // finishedAtStep keeps its 5 and never becomes 99, while stepsSeen rises to 3.
    m->StartCoroutine(m->OuterOfThrowing());
    EXPECT_EQ(m->finishedAtStep, 5) << "the inner exception ends the outer routine";
    EXPECT_TRUE(Log::Contains("Exception in a routine of Mover on 'm': bad count"));

    m->StartCoroutine(m->Outer());
    Frames(1);
    m->StopAllCoroutines();
    // Ten frames would be enough for both inner routines to finish, so an unchanged count of 3
    // shows that neither went on.
    Frames(10);
    EXPECT_EQ(m->stepsSeen, 3) << "stopping the outer routine drops the inner one";
}

TEST_F(RoutineTest, DelayedCallsFireEarliestFirstThenInScheduleOrder) {
    auto* c = GameObject::Create("c")->AddComponent<Calls>();
    // Scheduled first but due last, so the expected order can't come from insertion order alone.
    c->Invoke("C", 0.5f);
    c->Invoke("A", 0.1f);
    c->Invoke("B", 0.1f);
    Frames(60);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RoutineTest, ACallScheduledByADueCallWaitsForALaterFrame) {
    auto* c = GameObject::Create("c")->AddComponent<Calls>();
    c->Invoke("Chain", 0);
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"chain"}));
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"chain", "A"}));
}

TEST_F(RoutineTest, CancelInvokeByNameLeavesTheOthers) {
    auto* c = GameObject::Create("c")->AddComponent<Calls>();
    c->Invoke("A", 0.1f);
    c->Invoke("B", 0.1f);
    c->Invoke("A", 0.2f);
    EXPECT_TRUE(c->IsInvoking("A"));
    // Removes both pending calls to A. The 30 frames that follow cover 0.5 s, well past 0.1 and
    // 0.2.
    c->CancelInvoke("A");
    EXPECT_FALSE(c->IsInvoking("A"));
    Frames(30);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"B"}));
}

TEST_F(RoutineTest, RepeatingCallsUntilCancelled) {
    auto* c = GameObject::Create("c")->AddComponent<Calls>();
    c->InvokeRepeating("Tick", 0.5f, 1.0f);
    Frames(60 * 3);  // fires at 0.5, 1.5, 2.5
    EXPECT_EQ(Trace().size(), 3u);
    c->CancelInvoke();
    // Two more seconds would have brought the calls due at 3.5 and 4.5.
    Frames(120);
    EXPECT_EQ(Trace().size(), 3u);
}

TEST_F(RoutineTest, UnknownMethodNameIsALoggedErrorAndDeadTargetsAreDropped) {
    auto* c = GameObject::Create("c")->AddComponent<Calls>();
    c->Invoke("Nope", 0);
    EXPECT_TRUE(Log::Contains("Invoke: Calls has no method named \"Nope\""));
    c->Invoke("A", 0.1f);
    Destroy(&c->gameObject());
    Frames(30);
    EXPECT_TRUE(Trace().empty());
}

}  // namespace
}  // namespace ph::test
