/*
 * Checks ray queries and the gravity setting through the static Physics calls, using boxes and
 * balls whose hit distances can be worked out by hand. Tests build objects with the fixture
 * helpers, cast rays at once or after a few steps, and compare the hit's collider, point, normal
 * and distance. Several tests change a transform, size, layer or enabled flag and query with no
 * step in between, so a query has to see changes made since the last step.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace ph::test {
namespace {

// Turns a layer index into a mask with that one bit set, so index 3 gives 8 and masks can be
// joined with a bitwise or. The index must stay below the width of int, or the shift is undefined.
LayerMask Mask(int layer) {
    return LayerMask{1 << layer};
}

class RaycastTest : public PhysicsTest {};

// A floor tile (top at y = 0.1), a blocker standing on it, and a trigger tile off to the side.
struct Scene {
    GameObject* tile = PhysicsTest::Box("tile", {0, 0, 0}, kGridFloor, false, {1, 0.2f, 1});
    // The default size is a unit cube, so this one spans y 0.5 to 1.5 and a ray from y = 5 meets
    // it after 3.5.
    GameObject* blocker = PhysicsTest::Box("blocker", {0, 1, 0}, kNonWalkable);
    GameObject* triggerTile =
        PhysicsTest::Box("triggerTile", {3, 0, 0}, kGridFloor, true, {1, 0.2f, 1});
};

TEST_F(RaycastTest, FirstHitAmongTheLayersOfTheMask) {
    Scene s;
    const Ray down({0, 5, 0}, {0, -1, 0});
    const LayerMask both{Mask(kGridFloor).value | Mask(kNonWalkable).value};
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        LayerMask mask;
        const char* expected;  // null: no hit
        // Measured along the ray; not compared when no hit is expected.
        float distance;
    };
    // The limits 4.89 and 4.91 bracket the tile's top, 4.9 below the origin. The ray at x = 1.6
    // falls between the tile, which ends at 0.5, and the trigger tile, which starts at 2.5. The
    // slanted ray drops 4 while moving 4 sideways, so its distance is 4 * sqrt(2) only if the
    // direction counts as unit length; it crosses the blocker on the way, which the mask leaves
    // out.
    const Case cases[] = {
        {"nearest of two", down, 100, both, "blocker", 3.5f},
        {"mask skips the nearer one", down, 100, Mask(kGridFloor), "tile", 4.9f},
        {"layer not in mask", down, 100, Mask(kSortPoint), nullptr, 0},
        {"empty mask", down, 100, LayerMask{0}, nullptr, 0},
        {"all layers", down, Physics::kInfinity, Physics::AllLayers, "blocker", 3.5f},
        {"just short of the tile", down, 4.89f, Mask(kGridFloor), nullptr, 0},
        {"just reaches the tile", down, 4.91f, Mask(kGridFloor), "tile", 4.9f},
        {"trigger tile is hit", Ray({3, 5, 0}, {0, -1, 0}), 100, Mask(kGridFloor), "triggerTile",
         4.9f},
        {"ray pointing away", Ray({0, 5, 0}, {0, 1, 0}), 100, both, nullptr, 0},
        {"ray passes beside", Ray({1.6f, 5, 0}, {0, -1, 0}), 100, both, nullptr, 0},
        {"slanted ray", Ray({-4, 4.1f, 0}, {1, -1, 0}), 100, Mask(kGridFloor), "tile",
         4 * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool got = Physics::Raycast(c.ray, c.maxDistance, c.mask, &hit);
        // The assert ends the whole test on a mismatch, so the lines below never follow a collider
        // reference that no hit has filled.
        ASSERT_EQ(got, c.expected != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::length(hit.point - c.ray.GetPoint(c.distance)), 0, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast(down, 100, Mask(kSortPoint), nullptr));
    EXPECT_TRUE(Physics::Raycast(down, 100, both, nullptr));
}

// The normal points out of the face that was struck, back against the ray: a ray going +x meets
// the face at x = -0.5 with normal -x, and one going up meets the bottom with normal -y.
TEST_F(RaycastTest, NormalFacesTheRay) {
    Box("wall", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 0.2f, 0}, {1, 0, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Ray({0.1f, -5, 0}, {0, 1, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_NEAR(hit.normal.y, -1, 1e-3f);
}

// The helper's last argument is a radius: the surface nearest the origin lies at z = -2, which is
// 8 from z = -10. A diameter of 2 would give 9.
TEST_F(RaycastTest, SphereIsHitOnItsSurface) {
    Ball("ball", {0, 0, 0}, 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), 100, Physics::AllLayers, &hit));
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

TEST_F(RaycastTest, RaycastAllIsSortedNearestFirst) {
    // Created far to near, so registration order is the reverse of distance order.
    Box("far", {6, 0, 0});
    Box("mid", {3, 0, 0}, kGridFloor, true);
    Box("near", {0, 0, 0});
    // With distance and mask left at their defaults, the ray reaches all three boxes, the trigger
    // included. Their near faces lie at x = -0.5, 2.5 and 5.5, so the distances are 4.5, 7.5 and
    // 10.5.
    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({-5, 0, 0}, {1, 0, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "near");
    EXPECT_EQ(hits[1].collider->gameObject().name, "mid");
    EXPECT_EQ(hits[2].collider->gameObject().name, "far");
    EXPECT_NEAR(hits[1].distance, 7.5f, 1e-3f);

    // A limit of 8 keeps the hits at 4.5 and 7.5 and drops the one at 10.5.
    hits = Physics::RaycastAll(Ray({-5, 0, 0}, {1, 0, 0}), 8, Physics::AllLayers);
    EXPECT_EQ(hits.size(), 2u);
    hits = Physics::RaycastAll(Ray({-5, 0, 0}, {1, 0, 0}), 100, Mask(kGridFloor));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "mid");
}

TEST_F(RaycastTest, SeesCollidersCreatedMovedOrResizedThisFrame) {
    // The world runs once while empty, so the box below is new to a world already in use rather
    // than part of its first step.
    Steps(1);
    const Ray down({5, 5, 0}, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));

    GameObject* go = Box("late", {5, 0, 0});  // no frame has run since
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, 100, Physics::AllLayers, &hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    go->transform().localPosition = {0, 0, 0};  // moved by game code, no step in between
    EXPECT_FALSE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));

    go->GetComponent<BoxCollider>()->size = {12, 1, 1};  // now reaches x = 6
    EXPECT_TRUE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));

    go->layer = kGridFloor;
    EXPECT_FALSE(Physics::Raycast(down, 100, Mask(kNonWalkable), nullptr));
    EXPECT_TRUE(Physics::Raycast(down, 100, Mask(kGridFloor), nullptr));
}

TEST_F(RaycastTest, FollowsParentsScaleRotationAndCenter) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    parent->transform().SetEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().localPosition = {1, 0, 0};  // world (10, 0, -2) after the turn and scale
    auto* box = child->AddComponent<BoxCollider>();
    box->size = {1, 1, 3};
    box->center = {0, 1, 0};  // world centre (10, 2, -2); box 2 x 2 x 6 turned: 6 along x

    RaycastHit hit;
    // In world space the box spans x 7 to 13, y 1 to 3 and z -3 to -1. The probe at x = 12.9 is
    // just inside the long side and the one at z = -0.9 just outside the short one; without the
    // parent's turn, both answers would flip.
    ASSERT_TRUE(Physics::Raycast(Ray({10, 10, -2}, {0, -1, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 3, 1e-3f);
    EXPECT_TRUE(
        Physics::Raycast(Ray({12.9f, 10, -2}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
    EXPECT_FALSE(
        Physics::Raycast(Ray({10, 10, -0.9f}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
}

// A collider at rest is skipped by the world's sync until something it depends on changes:
// every such change after resting steps must still reach the world.
TEST_F(RaycastTest, RestingCollidersFollowLaterChangesUpTheirChain) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* go = GameObject::Create("go", &mid->transform());
    auto* ball = go->AddComponent<SphereCollider>();
    GameObject* elsewhere = GameObject::Create("elsewhere");
    elsewhere->transform().localPosition = {0, 0, 20};
    auto hitsAt = [](float x, float z = 0) {
        return Physics::Raycast(Ray({x, 10, z}, {0, -1, 0}), 100, Physics::AllLayers, nullptr);
    };
    // Steps with no change let the ball come to rest first; otherwise the edits below would not
    // test waking a skipped collider.
    Steps(5);
    ASSERT_TRUE(hitsAt(0));

    root->transform().localPosition = {3, 0, 0};  // two levels up
    Steps(2);
    EXPECT_FALSE(hitsAt(0));
    EXPECT_TRUE(hitsAt(3));

    mid->transform().localScale = {4, 4, 4};  // radius 2 in the world
    Steps(2);
    // The ball now covers x 1 to 5 around its centre at 3; at its old radius of 0.5 it would end
    // at 3.5.
    EXPECT_TRUE(hitsAt(4.5f));

    ball->radius = 0.1f;  // 0.4 in the world
    Steps(2);
    EXPECT_FALSE(hitsAt(4.5f));
    EXPECT_TRUE(hitsAt(3.3f));

    ball->center = {0, 0, 1};  // 4 world units along z
    Steps(2);
    EXPECT_FALSE(hitsAt(3));
    EXPECT_TRUE(hitsAt(3, 4));

    // Passing false keeps the local values instead of the world pose. The ball loses the scale of
    // 4 and the offset of 3, so its centre lands at z = 20 + 1 = 21 with radius 0.1.
    go->transform().SetParent(&elsewhere->transform(), false);
    Steps(2);
    EXPECT_FALSE(hitsAt(3, 4));
    EXPECT_TRUE(hitsAt(0, 21));

    // A body on a parent carries it from now on: it takes part in the body, not as a static.
    elsewhere->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(2);
    EXPECT_EQ(ball->attachedRigidbody(), elsewhere->GetComponent<Rigidbody>());
    EXPECT_TRUE(hitsAt(0, 21));
}

TEST_F(RaycastTest, OnlyActiveEnabledCollidersAreHit) {
    GameObject* go = Box("box", {0, 0, 0});
    const Ray down({0, 5, 0}, {0, -1, 0});
    auto* box = go->GetComponent<BoxCollider>();
    box->enabled = false;
    EXPECT_FALSE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));
    box->enabled = true;
    EXPECT_TRUE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));
    go->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));
    go->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(down, 100, Physics::AllLayers, nullptr));

    GameObject* tmpl = GameObject::CreateTemplate("template");
    // The live box ends at z = 0.5, so a ray at z = 5 could only meet this collider, and templates
    // must stay out of the world.
    tmpl->AddComponent<BoxCollider>()->center = {0, 0, 5};
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 5}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
}

TEST_F(RaycastTest, BadRaysHitNothing) {
    Box("box", {0, 0, 0});
    const float nan = std::nanf("");
    RaycastHit hit;
    // A marker value: if a rejected call wrote to the result, the check after the calls would see
    // it change. A ray from this origin straight down would otherwise hit the box at 4.5.
    hit.distance = 42;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, 0, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), 0, Physics::AllLayers, &hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), -3, Physics::AllLayers, &hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), nan, Physics::AllLayers, &hit));
    EXPECT_FALSE(Physics::Raycast(Ray({nan, 5, 0}, {0, -1, 0}), 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.distance, 42);  // untouched on a miss
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 5, 0}, {0, 0, 0})).empty());
}

TEST_F(RaycastTest, HitReferencesGoNullWhenTheObjectDies) {
    GameObject* go = Box("box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), 100, Physics::AllLayers, &hit));
    // A step runs before the checks so that the destruction has taken effect. From then on go must
    // not be used, while the references in hit read as null.
    Destroy(go);
    Steps(1);
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.transform.get(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
}

TEST_F(RaycastTest, GravityIsSettableAndResetWithTheEngine) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Physics::SetGravity({0, -20, 0});
    EXPECT_EQ(Physics::gravity(), Vector3(0, -20, 0));
    // A vector with a NaN is refused as a whole: the last good value stays and one error is
    // counted.
    Physics::SetGravity({std::nanf(""), 0, 0});
    EXPECT_EQ(Physics::gravity(), Vector3(0, -20, 0));
    EXPECT_EQ(ErrorCount(), 1u);
    // Gravity is shared by the whole engine, so the reset must put the default back or one test's
    // value would leak into the next.
    Engine::Get().Reset();
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace ph::test
