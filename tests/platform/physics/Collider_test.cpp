/*
 * Checks collider and rigid body components by themselves: defaults, field lists, world bounds,
 * the link to a body, and when a collider enters the physics world. Bounds are computed from the
 * transform and compared with values worked out by hand. Raycasts and the world's collider count
 * show whether a shape is really registered, as opposed to merely present on an object.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace ph::test {
namespace {

class ColliderTest : public PhysicsTest {};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(ColliderTest, TypesDefaultsAndFieldLists) {
    GameObject* go = GameObject::Create("go");
    auto* box = go->AddComponent<BoxCollider>();
    auto* sphere = go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    EXPECT_EQ(box->size, Vector3(1));
    EXPECT_FALSE(box->isTrigger);
    EXPECT_EQ(box->center, Vector3(0));
    EXPECT_EQ(sphere->radius, 0.5f);
    EXPECT_EQ(rb->mass, 1);
    EXPECT_TRUE(rb->useGravity);
    EXPECT_FALSE(rb->isKinematic);

    using V = std::vector<std::string>;
    // Field order matters here: the isTrigger field shared by both shapes comes before the shape's
    // own fields.
    EXPECT_EQ(box->type().fieldNames(*box), (V{"isTrigger", "center", "size"}));
    EXPECT_EQ(sphere->type().fieldNames(*sphere), (V{"isTrigger", "center", "radius"}));
    EXPECT_EQ(rb->type().fieldNames(*rb), (V{"mass", "drag", "angularDrag", "useGravity",
                                             "isKinematic", "velocity", "angularVelocity"}));
    for (const char* name : {"Collider", "BoxCollider", "SphereCollider", "Rigidbody"})
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;

    // Loaded as a scene file would load it.
    PlainLoadContext ctx;
    box->type().load(
        *box, Json::parse(R"({"isTrigger": true, "center": [0, 1, 0], "size": [1, 2, 3]})"), ctx);
    EXPECT_FALSE(ctx.failed());
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center, Vector3(0, 1, 0));
    EXPECT_EQ(box->size, Vector3(1, 2, 3));
}

TEST_F(ColliderTest, ColliderItselfIsAbstract) {
    GameObject* go = GameObject::Create("go");
    // The type can be found by name but not created: the call returns null and logs one error.
    EXPECT_EQ(go->AddComponent(*TypeRegistry::Find("Collider")), nullptr);
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(World().colliderCount(), 0u);
}

TEST_F(ColliderTest, BoundsTakeCenterScaleAndRotation) {
    GameObject* go = GameObject::Create("go");
    go->transform().localPosition = {1, 2, 3};
    go->transform().localScale = {2, 1, 1};
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {1, 2, 4};
    box->center = {1, 0, 0};
    Bounds b = box->bounds();
    // The centre offset is scaled too: x is 1 + 1 * 2 = 3. The box's width of 1 doubles to 2.
    ExpectNear(b.center, {3, 2, 3});
    ExpectNear(b.size(), {2, 2, 4});

    go->transform().SetEulerAngles({0, 90, 0});  // local x now points along world -z
    b = box->bounds();
    // The scaled offset of 2 now points along -z, so z is 3 - 2 = 1, and the x and z sizes trade
    // places.
    ExpectNear(b.center, {1, 2, 1});
    ExpectNear(b.size(), {4, 2, 2});

    go->transform().SetEulerAngles({0, 45, 0});
    b = box->bounds();
    // Each side adds its length times cos 45, so the result is 6 * 0.7071, about 4.24, on both
    // axes.
    float spread = (2 + 4) * std::sqrt(0.5f);  // both horizontal sides seen at 45 degrees
    ExpectNear(b.size(), {spread, 2, spread});

    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius = 1;
    b = sphere->bounds();  // a non-uniform scale takes its largest axis
    ExpectNear(b.center, {1, 2, 3});
    ExpectNear(b.size(), {4, 4, 4});
    // The radius of 1 grows by the largest scale, 2, so the sphere reaches from x = -1 to x = 3.
    EXPECT_TRUE(b.Contains({2.9f, 2, 3}));
    EXPECT_FALSE(b.Contains({3.1f, 2, 3}));
}

TEST_F(ColliderTest, AttachedRigidbodyFollowsTheBodysState) {
    GameObject* go = Box("go", {0, 0, 0});
    auto* box = go->GetComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    // A disabled body counts as none, although the component is still on the object.
    rb->enabled = false;
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, CopiesKeepTheirFieldsAndRegisterWhenShown) {
    GameObject* tmpl = GameObject::CreateTemplate("tile");
    tmpl->layer = kGridFloor;
    auto* box = tmpl->AddComponent<BoxCollider>();
    box->size = {2, 0.2f, 2};
    box->isTrigger = true;
    box->center = {0, -0.1f, 0};
    // Colliders on a template don't enter the world, even with the template active.
    EXPECT_EQ(World().colliderCount(), 0u);

    GameObject* copy = Instantiate(*tmpl, Vector3(5, 0, 0), math::Identity());
    auto* c = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(c->size, box->size);
    EXPECT_TRUE(c->isTrigger);
    EXPECT_TRUE(c->registered());
    EXPECT_EQ(World().colliderCount(), 1u);
    RaycastHit hit;
    // The ray at x = 5.9 hits only if the copy kept its width of 2, which ends at x = 6. The top
    // face is at -0.1 + 0.1 = 0. The hit also shows that a raycast finds triggers.
    ASSERT_TRUE(
        Physics::Raycast(Ray({5.9f, 5, 0}, {0, -1, 0}), 100, LayerMask{1 << kGridFloor}, &hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);

    // A copy of a hidden template stays out until it is shown.
    tmpl->SetActive(false);
    GameObject* hidden = Instantiate(*tmpl);
    EXPECT_EQ(World().colliderCount(), 1u);
    hidden->SetActive(true);
    EXPECT_EQ(World().colliderCount(), 2u);
}

TEST_F(ColliderTest, NonFinitePlacementIsReportedOnceAndLeftOut) {
    GameObject* go = Box("box", {0, 0, 0});
    go->transform().localScale = {std::nanf(""), 1, 1};
    Steps(3);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
    // Three steps and a query all met the NaN scale, yet only one error was logged.
    EXPECT_EQ(ErrorCount(), 1u);
    go->transform().localScale = {1, 1, 1};
    // No step runs after the repair, so the query itself must pick up the changed transform.
    EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), 100, Physics::AllLayers, nullptr));
}

}  // namespace
}  // namespace ph::test
