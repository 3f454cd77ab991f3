#include "EngineFixture.h"

namespace ph::test {
namespace {

class TransformTest : public EngineTest {};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    EXPECT_LT(math::Distance(a, b), tol) << "(" << a.x << "," << a.y << "," << a.z << ") vs ("
                                         << b.x << "," << b.y << "," << b.z << ")";
}

TEST_F(TransformTest, WorldPlacementComposesParents) {
    GameObject* p = GameObject::Create("p");
    p->transform().localPosition = {1, 0, 0};
    p->transform().localRotation = math::Euler(0, 90, 0);
    p->transform().localScale = {2, 2, 2};
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().localPosition = {0, 0, 1};
    ExpectNear(c->transform().position(), {3, 0, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    ExpectNear(p->transform().InverseTransformPoint(c->transform().position()), {0, 0, 1});
    c->transform().SetPosition({1, 0, 0});
    ExpectNear(c->transform().localPosition, {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* p = GameObject::Create("p");
    p->transform().localPosition = {5, 0, 0};
    p->transform().localRotation = math::Euler(0, 180, 0);
    GameObject* a = GameObject::Create("a");
    a->transform().localPosition = {1, 2, 3};
    GameObject* b = GameObject::Create("b");
    b->transform().localPosition = {1, 2, 3};

    a->transform().SetParent(&p->transform(), true);
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().localPosition, {4, 2, -3});
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().localPosition, {1, 2, 3});
    ExpectNear(b->transform().position(), {4, 2, -3});
    EXPECT_EQ(p->transform().childCount(), 2);
    b->transform().SetParent(nullptr);
    EXPECT_EQ(p->transform().childCount(), 1);
    ExpectNear(b->transform().position(), {4, 2, -3});
}

TEST_F(TransformTest, EulerAnglesFollowTheGameConvention) {
    // Yaw 0 faces +z, yaw 90 faces +x; (x, y, z) apply about z, then x, then y.
    ExpectNear(math::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(math::Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0});
    Quaternion q = math::Euler(30, 45, 60);
    ExpectNear(q * Vector3(1, 2, 3),
               math::Euler(0, 45, 0) *
                   (math::Euler(30, 0, 0) * (math::Euler(0, 0, 60) * Vector3(1, 2, 3))));
    ExpectNear(math::EulerAngles(q), {30, 45, 60}, 1e-3f);
    ExpectNear(math::EulerAngles(math::Euler(-10, 270, 0)), {350, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, LookRotationAndLookAt) {
    ExpectNear(math::LookRotation({0, 0, -1}) * Vector3(0, 0, 1), {0, 0, -1});
    GameObject* go = GameObject::Create("go");
    go->transform().LookAt({0, 0, -5});
    ExpectNear(go->transform().forward(), {0, 0, -1});
    ExpectNear(go->transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesAndBack) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject::Create("c", &root->transform());
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(root->transform().Find("a/x"), nullptr);
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
    EXPECT_EQ(GameObject::Find("/a/b"), nullptr);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(1), &a->transform());
}

TEST_F(TransformTest, MakingAnObjectItsOwnChildIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(Log::Contains("Cannot make 'a' a child of its own descendant"));
}

}  // namespace
}  // namespace ph::test
