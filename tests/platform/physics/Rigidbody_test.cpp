#include <cmath>

#include "PhysicsFixture.h"

namespace ph::test {
namespace {

class RigidbodyTest : public PhysicsTest {
  protected:
    // A ball of radius 0.5 with a rigid body, at `position`.
    static Rigidbody* Body(const std::string& name, Vector3 position, float mass = 1) {
        GameObject* go = Ball(name, position);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        return rb;
    }
    // Angle in radians of a rotation.
    static float AngleOf(const Quaternion& q) {
        return 2 * std::acos(std::min(1.0f, std::fabs(q.w)));
    }
};

TEST_F(RigidbodyTest, ImpulseUpThenGravityPullsItBack) {
    Rigidbody* rb = Body("piece", {0, 0, 0}, 2);
    rb->AddForce({0, 10, 0}, ForceMode::Impulse);  // 5 m/s up for a 2 kg body
    EXPECT_EQ(rb->velocity, Vector3(0));           // applied at the next step, not before
    float peak = 0;
    int steps = 0;
    do {
        Steps(1);
        ++steps;
        peak = std::max(peak, rb->transform().position().y);
    } while (rb->transform().position().y > 0 && steps < 200);
    EXPECT_NEAR(peak, 25 / (2 * 9.81f), 0.06f);
    EXPECT_NEAR(float(steps) * 0.02f, 2 * 5 / 9.81f, 0.04f);
    EXPECT_LT(rb->velocity.y, -4.5f);
    EXPECT_NEAR(rb->transform().position().x, 0, 1e-5f);
}

TEST_F(RigidbodyTest, ForceModesScaleAsTheirNamesSay) {
    struct Case {
        ForceMode mode;
        float speedAfterOneStep;  // a push of 10 along x on a 2 kg body, in one 0.02 s step
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.mode));
        Engine::Get().Reset();
        Rigidbody* rb = Body("body", {0, 0, 0}, 2);
        rb->useGravity = false;
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity.x, c.speedAfterOneStep, 1e-4f);
        Steps(1);  // a force lasts one step only
        EXPECT_NEAR(rb->velocity.x, c.speedAfterOneStep, 1e-4f);
        EXPECT_NEAR(rb->transform().position().x, c.speedAfterOneStep * 0.04f, 1e-4f);
    }
}

TEST_F(RigidbodyTest, TorqueSpinsTheBody) {
    // A solid ball of mass 1 and radius 0.5 has inertia 0.4 * m * r^2 = 0.1.
    struct Case {
        ForceMode mode;
        Vector3 torque;
        float spin;  // rad/s about y after one step
    };
    const Case cases[] = {
        {ForceMode::Impulse, {0, 1, 0}, 10},
        {ForceMode::VelocityChange, {0, 3, 0}, 3},
        {ForceMode::Force, {0, 1, 0}, 1 / 0.1f * 0.02f},
        {ForceMode::Acceleration, {0, 50, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.mode));
        Engine::Get().Reset();
        Rigidbody* rb = Body("spinner", {0, 0, 0});
        rb->useGravity = false;
        rb->angularDrag = 0;
        rb->AddTorque(c.torque, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->angularVelocity.y, c.spin, 1e-3f);
        EXPECT_NEAR(rb->angularVelocity.x, 0, 1e-5f);
        Steps(4);
        EXPECT_NEAR(AngleOf(rb->transform().rotation()), c.spin * 0.1f, 2e-3f);
        EXPECT_NEAR(glm::length(rb->transform().position()), 0, 1e-5f);  // spinning in place
    }
}

TEST_F(RigidbodyTest, GravityDragAndVelocityFromGameCode) {
    Rigidbody* floating = Body("floating", {0, 0, 0});
    floating->useGravity = false;
    floating->velocity = {1, 0, 0};
    Rigidbody* dragged = Body("dragged", {0, 10, 0});
    dragged->useGravity = false;
    dragged->drag = 1;
    dragged->velocity = {0, 0, 4};
    GameObject* bare = GameObject::Create("bare");  // no collider at all: it still falls
    auto* bareBody = bare->AddComponent<Rigidbody>();
    Steps(50);
    EXPECT_NEAR(floating->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(floating->transform().position().y, 0, 1e-5f);
    EXPECT_NEAR(dragged->velocity.z, 4 * std::exp(-1.0f), 0.01f);
    EXPECT_NEAR(bareBody->velocity.y, -9.81f, 0.01f);

    Physics::SetGravity({0, 0, -10});
    Steps(50);
    EXPECT_NEAR(bareBody->velocity.z, -10, 0.01f);
    EXPECT_NEAR(bareBody->velocity.y, -9.81f, 0.01f);
}

TEST_F(RigidbodyTest, RestsOnSolidCollidersAndTheyStopRays) {
    Box("floor", {0, 0, 0}, kGridFloor, false, {10, 1, 10});
    Box("pad", {3, 0, 0}, 0, true, {2, 5, 2});  // a trigger: bodies fall through it
    GameObject* stand = Box("stand", {-3, 0, 0});
    auto* kinematic = stand->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    stand->transform().localPosition = {-3, 2, 0};  // kinematic: stays where game code puts it

    Rigidbody* ball = Body("ball", {0, 3, 0});
    Rigidbody* onPad = Body("onPad", {3, 1.2f, 0});
    Rigidbody* onStand = Body("onStand", {-3, 4, 0});
    Steps(150);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball->velocity.y, 0, 0.05f);
    EXPECT_NEAR(onPad->transform().position().y, 1.0f, 0.02f);  // the floor held it, not the pad
    EXPECT_NEAR(onStand->transform().position().y, 3.0f, 0.02f);
    EXPECT_EQ(stand->transform().position(), Vector3(-3, 2, 0));

    // A ray sees the body's collider where the body now is.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider->gameObject().name, "ball");
    EXPECT_NEAR(hit.point.y, 1.5f, 0.03f);

    // Taking the floor away lets the resting ball fall again.
    GameObject::Find("floor")->SetActive(false);
    Steps(10);
    EXPECT_LT(ball->velocity.y, -1.0f);
}

TEST_F(RigidbodyTest, CollidersOfChildObjectsAreCarriedByTheBody) {
    Box("floor", {0, 0, 0}, 0, false, {10, 1, 10});
    GameObject* crate = GameObject::Create("crate");
    crate->transform().localPosition = {0, 3, 0};
    auto* rb = crate->AddComponent<Rigidbody>();
    GameObject* shell = Box("shell", {0, 0, 0}, 0, false, {2, 1, 1});
    shell->transform().SetParent(&crate->transform(), false);
    shell->transform().localPosition = {0, -1, 0};
    shell->transform().SetLocalEulerAngles({0, 90, 0});  // 2 long along z
    Steps(150);
    // The shell's bottom rests on the floor's top (0.5): the shell at 1, the crate above it.
    EXPECT_NEAR(crate->transform().position().y, 2, 0.02f);
    EXPECT_NEAR(rb->velocity.y, 0, 0.05f);
    EXPECT_TRUE(Physics::Raycast(Ray({0, 10, 0.9f}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.9f, 10, 0}, {0, -1, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider->gameObject().name, "floor");  // the shell is 1 wide along x
}

TEST_F(RigidbodyTest, KinematicBodyPushesDynamicOnes) {
    GameObject* pusher = Box("pusher", {-2, 0, 0});
    pusher->AddComponent<Rigidbody>()->isKinematic = true;
    Rigidbody* ball = Body("ball", {0, 0, 0});
    ball->useGravity = false;
    for (int i = 0; i < 50; ++i) {
        pusher->transform().localPosition.x += 0.05f;  // 2.5 m/s to the right
        Steps(1);
    }
    EXPECT_GT(ball->transform().position().x, 0.4f);
    EXPECT_GT(ball->velocity.x, 1.0f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsADynamicBody) {
    Rigidbody* rb = Body("body", {0, 0, 0});
    rb->useGravity = false;
    rb->velocity = {0, 0, 1};
    Steps(10);
    rb->transform().SetPosition({7, 7, 7});
    Steps(10);
    EXPECT_NEAR(rb->transform().position().x, 7, 1e-4f);
    EXPECT_NEAR(rb->transform().position().z, 7.2f, 1e-3f);
}

TEST_F(RigidbodyTest, ABodySwitchedOffLeavesItsCollidersStatic) {
    Rigidbody* rb = Body("body", {0, 5, 0});
    Rigidbody* faller = Body("faller", {0, 8, 0});
    Steps(10);
    rb->enabled = false;
    Vector3 held = rb->transform().position();
    Steps(100);
    EXPECT_EQ(rb->transform().position(), held);
    // Its sphere now blocks like any static collider: the other body lands on it.
    EXPECT_NEAR(faller->transform().position().y, held.y + 1, 0.02f);
    rb->enabled = true;  // and it falls on from where it was, with the speed it had
    Steps(1);
    EXPECT_LT(rb->transform().position().y, held.y);
}

TEST_F(RigidbodyTest, BodyAndSphereAddedAtRunTimeToACopy) {
    // A figure template: a trigger box for the board, and a model child.
    GameObject* figure = GameObject::CreateTemplate("figure");
    figure->AddComponent<BoxCollider>()->isTrigger = true;
    GameObject::Create("model", &figure->transform())->transform().localPosition = {0, 0.5f, 0};

    GameObject* copy = Instantiate(*figure, Vector3(2, 0, 0), math::Identity());
    EXPECT_EQ(World().colliderCount(), 1u);
    auto* rb = copy->AddComponent<Rigidbody>();
    copy->AddComponent<SphereCollider>();
    rb->AddForce({0, 10, 0}, ForceMode::Impulse);
    rb->AddTorque({0, 2, 0}, ForceMode::Impulse);
    Destroy(copy, 3);
    Steps(1);
    EXPECT_EQ(World().bodyCount(), 1u);
    EXPECT_NEAR(rb->velocity.y, 10 - 9.81f * 0.02f, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity.y, 20, 0.05f);  // the sphere's inertia, not the trigger box's
    EXPECT_GT(copy->transform().position().y, 0.19f);
    Transform* model = copy->transform().Find("model");
    EXPECT_NEAR(model->position().y, copy->transform().position().y + 0.5f, 1e-4f);

    Ref<GameObject> alive = copy;
    Steps(100);
    ASSERT_TRUE(alive);
    EXPECT_LT(copy->transform().position().y, 0);  // up, then back down past where it started
    Steps(60);
    EXPECT_FALSE(alive);
    EXPECT_EQ(World().bodyCount(), 0u);  // destroyed after its 3 seconds
    EXPECT_EQ(World().colliderCount(), 0u);
    EXPECT_EQ(figure->transform().localPosition, Vector3(0));
    EXPECT_EQ(figure->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(RigidbodyTest, BadNumbersAreReportedNotSimulated) {
    Rigidbody* rb = Body("body", {0, 0, 0});
    rb->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    rb->AddTorque({0, INFINITY, 0});
    EXPECT_EQ(ErrorCount(), 2u);
    Steps(1);
    EXPECT_TRUE(std::isfinite(rb->transform().position().x));

    rb->mass = 0;
    Steps(3);
    EXPECT_EQ(ErrorCount(), 3u);   // once, not every step
    EXPECT_LT(rb->velocity.y, 0);  // still falls

    rb->mass = 1;
    rb->transform().localPosition = {std::nanf(""), 0, 0};
    Steps(3);
    EXPECT_EQ(ErrorCount(), 5u);  // one for the body, one for its collider
    rb->transform().localPosition = {0, 0, 0};
    Steps(1);
    EXPECT_TRUE(std::isfinite(rb->transform().position().y));
    EXPECT_LT(rb->transform().position().y, 0);
}

}  // namespace
}  // namespace ph::test
