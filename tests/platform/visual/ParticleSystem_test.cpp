/*
 * Runs particle systems through the engine at a fixed 1/60 s per frame and checks counts,
 * lifetimes, motion, parent and child play, seeded repetition and field loading. Most tests take a
 * started but silent system from Burst, change its fields, call Play and then advance it, so
 * fields set between Burst and Play shape the first emission. The frame counts are matched to
 * duration and lifetime, so changing one means working out the others again.
 */
#include <cmath>
#include <limits>

#include "RenderFixture.h"

namespace ph::test {
namespace {

class ParticleSystemTest : public RenderTest {
  protected:
    // An effect that does not start by itself: one burst of `count` living `life` seconds.
    ParticleSystem* Burst(int count, float life) {
        GameObject* go = GameObject::Create("Burst");
        // Inactive while the component is added and set up, so that activation finds playOnAwake
        // already false and does not start the effect.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startLifetime = life;
        ps->bursts = {{0, count}};
        go->SetActive(true);
        Frames(1);  // started, nothing emitted
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayEmitsTheBurstAndParticlesExpireAfterTheirLifetime) {
    ParticleSystem* ps = Burst(12, 0.5f);
    ps->duration = 0.25f;
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    for (const Particle& p : ps->particles()) {
        EXPECT_FLOAT_EQ(p.remainingLifetime, 0.5f);
        EXPECT_NEAR(glm::length(p.velocity), 2, 1e-4f);
    }
    Frames(20);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_NEAR(ps->particles()[0].remainingLifetime, 0.5f - 20 / 60.0f, 1e-4f);
    // With these, 31 frames have aged the particles, 0.517 s in all; stopping at 30 would land on
    // 0.5 itself and leave the result to rounding.
    Frames(11);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayWhileEmittingCarriesOnAndPlayAfterEmissionStartsAgain) {
    ParticleSystem* ps = Burst(5, 3);
    ps->duration = 0.5f;
    ps->Play();
    Frames(1);
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(40);  // emission over, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Emission is over, so this Play starts a new cycle and keeps the living particles: 5 old and
    // 5 new.
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, RateLoopAndCapDecideHowManyAreEmitted) {
    ParticleSystem* ps = Burst(0, 10);
    // Drops the zero-count burst too, leaving the rate as the one source: 30 a second for 1 s
    // gives 30, and a 10 s life loses none by frame 90.
    ps->bursts.clear();
    ps->rateOverTime = 30;
    ps->duration = 1;
    ps->Play();
    Frames(90);
    EXPECT_EQ(ps->particleCount(), 30);  // one second of emission, then none

    ParticleSystem* looping = Burst(4, 10);
    looping->loop = true;
    looping->duration = 0.25f;
    looping->Play();
    // 55 frames are 0.917 s, past the cycle starts at 0, 0.25, 0.5 and 0.75 but short of the one
    // at 1.
    Frames(55);
    EXPECT_EQ(looping->particleCount(), 16);  // a burst at the start of each of the four cycles
    looping->maxParticles = 18;
    // Cycle starts at 1 and 1.25 would bring the count to 24; the cap leaves room for 2 more, less
    // than one burst of 4.
    Frames(30);
    EXPECT_EQ(looping->particleCount(), 18);
}

// No step is too long for a frame: a looping effect of the shortest cycle stepped by any time
// (a game speed far past the slider's, infinity, not a number) comes back at once with at most
// its cap of particles, and goes on as before with ordinary steps.
TEST_F(ParticleSystemTest, AnyStepEndsAndStaysWithinTheCap) {
    ParticleSystem* ps = Burst(3, 1e30f);
    ps->loop = true;
    ps->duration = 0;  // the shortest cycle there is
    ps->rateOverTime = 100;
    ps->Play();
    for (float dt : {1e10f, std::numeric_limits<float>::infinity(), 3e38f,
                     std::numeric_limits<float>::quiet_NaN(), -1.0f}) {
        SCOPED_TRACE(dt);
        ps->Simulate(dt);
        EXPECT_LE(ps->particleCount(), ps->maxParticles);
        EXPECT_TRUE(std::isfinite(ps->time()));
    }
    // Stop ends emission and Clear drops the particles it leaves, so the exact count below starts
    // from zero.
    ps->Stop();
    ps->Clear();
    ps->Play();
    // The cycle is 0.001 s long, so bursts fall at 0, 0.001 and so on to 0.010, 11 of 3 each; the
    // rate adds nothing, as 100 a second is 0.1 particle per cycle.
    ps->Simulate(0.0105f);  // ten cycles and a half: a burst at the start of each
    EXPECT_EQ(ps->particleCount(), 3 * 11);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
    ParticleSystem* ps = Burst(6, 10);
    ps->rateOverTime = 60;
    ps->duration = 5;
    ps->Play();
    Frames(10);
    int count = ps->particleCount();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Frames(10);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndChildSystemsFollowTheParent) {
    GameObject* root = GameObject::CreateTemplate("Effect");
    root->AddComponent<ParticleSystem>()->bursts = {{0, 3}};
    auto* child = GameObject::Create("Sparks", &root->transform())->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    child->bursts = {{0, 2}};

    GameObject* copy = Instantiate(*root);
    auto* main = copy->GetComponent<ParticleSystem>();
    auto* sparks = copy->transform().GetChild(0)->gameObject().GetComponent<ParticleSystem>();
    EXPECT_TRUE(main->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
    // The parent already plays, so this call adds no second burst to it but still reaches the
    // child, which did not play on awake.
    main->Play();
    EXPECT_TRUE(sparks->isPlaying());
    Frames(2);
    EXPECT_EQ(main->particleCount(), 3);
    EXPECT_EQ(sparks->particleCount(), 2);
    EXPECT_EQ(root->GetComponent<ParticleSystem>()->particleCount(),
              0);  // the template never plays

    copy->SetActive(false);
    EXPECT_EQ(main->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ShapeGravityAndSpaceShapeTheMotion) {
    ParticleSystem* ps = Burst(50, 5);
    ps->shape = ParticleShape::Hemisphere;
    ps->startSpeed = FloatRange(1, 3);
    ps->startSize = FloatRange(0.1f, 0.3f);
    ps->gravityModifier = 1;
    ps->simulationSpace = ParticleSpace::World;
    ps->transform().localPosition = {5, 0, 0};
    ps->Play();
    Frames(1);
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.velocity.y, 0);
        EXPECT_GE(glm::length(p.velocity), 1 - 1e-4f);
        EXPECT_LE(glm::length(p.velocity), 3 + 1e-4f);
        EXPECT_GE(p.size, 0.1f - 1e-6f);
        EXPECT_LE(p.size, 0.3f + 1e-6f);
        EXPECT_LE(glm::length(p.position - Vector3(5, 0, 0)), 0.5f + 1e-4f);
    }
    Vector3 v0 = ps->particles()[0].velocity;
    // 30 frames are 0.5 s, so gravity takes 4.905 off the upward speed; index 0 is still the same
    // particle, as none has reached its 5 s life.
    Frames(30);
    EXPECT_NEAR(ps->particles()[0].velocity.y, v0.y - 9.81f * 0.5f, 1e-3f);

    ParticleSystem* cone = Burst(40, 5);
    cone->shape = ParticleShape::Cone;
    cone->angle = 20;
    cone->transform().localRotation = math::Euler(90, 0, 0);  // local up now points along world +z
    cone->Play();
    Frames(1);
    for (const Particle& p : cone->particles()) {
        EXPECT_LE(math::Angle(p.velocity, Vector3(0, 1, 0)), 20.01f);  // local space
        EXPECT_NEAR(p.position.y, 0, 1e-6f);                           // on the base disc
    }
    Frames(10);
    // At speed 2 for 1/6 s a particle goes 0.33 units, at least 0.31 of it along the cone's axis,
    // and the bounds must show that as world z.
    Bounds b = cone->gameObject().AddComponent<ParticleSystemRenderer>()->bounds();
    EXPECT_GT(b.center.z, 0.3f);
}

TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly) {
    auto run = [this] {
        Random::InitState(42);
        ParticleSystem* ps = Burst(20, 2);
        ps->startSpeed = FloatRange(1, 4);
        ps->Play();
        Frames(10);
        std::vector<Vector3> out;
        for (const Particle& p : ps->particles())
            out.push_back(p.position);
        // Removes the first system and gives the engine a frame, so it cannot draw random numbers
        // during the second run.
        Destroy(&ps->gameObject());
        Frames(1);
        return out;
    };
    std::vector<Vector3> a = run();
    EXPECT_EQ(a.size(), 20u);
    EXPECT_EQ(run(), a);
}

TEST_F(ParticleSystemTest, RangesLoadFromANumberOrAPair) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    PlainLoadContext local;
    LoadFields(Json::parse(R"({"startSpeed": [1, 3], "startLifetime": 0.75, "shape": "Cone",
                               "bursts": [{"time": 0.1, "count": 8}]})"),
               *ps, local, "ParticleSystem");
    EXPECT_TRUE(local.errors().empty());
    EXPECT_EQ(ps->startSpeed, FloatRange(1, 3));
    EXPECT_EQ(ps->startLifetime, FloatRange(0.75f));
    EXPECT_EQ(ps->bursts[0].count, 8);
    Json dump = DumpFields(*ps);
    // A pair dumps as an array and a range of one value as a plain number, the same two forms that
    // load.
    EXPECT_EQ(dump["startSpeed"], Json::array({1, 3}));
    EXPECT_EQ(dump["startLifetime"], 0.75);

    LoadFields(Json::parse(R"({"startSize": "big"})"), *ps, local, "ParticleSystem");
    ASSERT_EQ(local.errors().size(), 1u);
    EXPECT_NE(local.errors()[0].find("startSize: expected a number or [min, max]"),
              std::string::npos);
}

}  // namespace
}  // namespace ph::test
