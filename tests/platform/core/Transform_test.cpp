/*
 * Checks how transforms combine up the parent chain, how reparenting keeps either the world or the
 * local placement, and how the angle and look helpers are oriented. The largest test compares the
 * cached world matrix with one rebuilt from the local values after each of a series of changes,
 * both inside and outside a StillScope. The remaining tests cover the active state inherited from
 * a parent, lookup by path, sibling order and the refusal of parent loops.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <vector>

#include "EngineFixture.h"

namespace ph::test {
namespace {

class TransformTest : public EngineTest {};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    // A NaN distance fails too, because comparing it with the tolerance is false.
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
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0), then
    // moved by the parent's (1, 0, 0).
    ExpectNear(c->transform().position(), {3, 0, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    ExpectNear(p->transform().InverseTransformPoint(c->transform().position()), {0, 0, 1});
    // The world setter writes through to localPosition: placing the child on the parent's own
    // position leaves a local offset of zero.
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
    // (1, 2, 3) minus the parent's (5, 0, 0) is (-4, 2, 3), and undoing the half turn about y
    // negates x and z.
    ExpectNear(a->transform().localPosition, {4, 2, -3});
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().localPosition, {1, 2, 3});
    // The kept local (1, 2, 3) turns to (-1, 2, -3) and then shifts by 5 along x.
    ExpectNear(b->transform().position(), {4, 2, -3});
    EXPECT_EQ(p->transform().childCount(), 2);
    // Without the second argument the world placement is kept, so the position below doesn't
    // change.
    b->transform().SetParent(nullptr);
    EXPECT_EQ(p->transform().childCount(), 1);
    ExpectNear(b->transform().position(), {4, 2, -3});
}

// The world matrix worked out from scratch up the chain, as reference for the cached one.
Matrix4 UncachedWorld(const Transform& t) {
    // Matrices apply from right to left: scale first, then rotation, then translation. The
    // parent's matrix goes on the left for the same reason, and the recursion ends at the
    // transform without a parent.
    Matrix4 local = glm::translate(Matrix4(1), t.localPosition) * glm::mat4_cast(t.localRotation) *
                    glm::scale(Matrix4(1), t.localScale);
    return t.parent() ? UncachedWorld(*t.parent()) * local : local;
}

void ExpectWorldMatches(const Transform& t, const char* after) {
    SCOPED_TRACE(after);
    Matrix4 want = UncachedWorld(t);
    Matrix4 got = t.localToWorldMatrix();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(got[col][row], want[col][row], 1e-4f) << col << "," << row;
    // Column 3 of a glm matrix holds the translation, so position() must agree with the full
    // matrix.
    ExpectNear(t.position(), Vector3(want[3]));
    // The inverse times the world matrix must give the identity. This needs non-zero scales all
    // the way up the chain, or there is no inverse to compare.
    Matrix4 inverse = t.worldToLocalMatrix() * want;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(inverse[col][row], col == row ? 1.f : 0.f, 1e-4f) << col << "," << row;
}

// World placements are cached; every change of any local value up the chain, of a parent, or
// a parent's destruction must be seen at the next read, inside a StillScope or not.
TEST_F(TransformTest, CachedWorldPlacementFollowsEveryChange) {
    GameObject* g = GameObject::Create("g");
    GameObject* p = GameObject::Create("p", &g->transform());
    GameObject* c = GameObject::Create("c", &p->transform());
    GameObject* other = GameObject::Create("other");
    other->transform().localPosition = {-4, 1, 0};
    // Differs from the first chain in position and scale, so a cache that missed the change of
    // parent would give a visibly wrong matrix.
    other->transform().localScale = {1, 3, 1};
    Transform& gt = g->transform();
    Transform& pt = p->transform();
    Transform& ct = c->transform();
    ct.localPosition = {0, 0, 1};
    ExpectWorldMatches(ct, "start");

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes run in order and build on each other: the parent put back under g was taken to
    // the root by the entry before. Adding or moving an entry changes the starting state of those
    // after it.
    const std::vector<Change> changes = {
        {"grandparent moved",
         [&] {
             gt.localPosition = {1, 2, 3};
         }},
        {"grandparent scaled",
         [&] {
             gt.localScale = {2, 2, 2};
         }},
        {"parent turned", [&] { pt.localRotation = math::Euler(0, 90, 0); }},
        {"parent mirrored",
         [&] {
             // A negative scale makes the chain flip handedness, which a cache made only of a
             // rotation and positive sizes would lose.
             pt.localScale = {-1, 1, 1};
         }},
        {"zero to minus zero",
         [&] {
             gt.localPosition = {-0.f, 2, 3};
         }},
        {"own values",
         [&] {
             ct.localPosition = {5, 0, 0};
             ct.localScale = {1, 0.5f, 1};
         }},
        {"reparented keeping local", [&] { ct.SetParent(&other->transform(), false); }},
        {"reparented keeping world", [&] { ct.SetParent(&pt, true); }},
        {"parent taken to the root", [&] { pt.SetParent(nullptr, false); }},
        {"parent put back", [&] { pt.SetParent(&gt, false); }},
        {"moved through the world setter",
         [&] {
             ct.SetPosition({7, 7, 7});
         }},
        {"old parent destroyed after leaving it",
         [&] {
             // The child leaves first, so destroying p doesn't take it along. The entry has to
             // stay last, because pt refers to p's transform, which is gone afterwards.
             ct.SetParent(&other->transform(), false);
             Engine::Get().DestroyImmediate(p);
         }},
    };
    for (const Change& change : changes) {
        (void)ct.localToWorldMatrix();  // cached as it was
        change.apply();
        ExpectWorldMatches(ct, change.what);
        {
            // The same comparison again, now with the scope open, so that reads inside it must
            // agree with the reference as well.
            Transform::StillScope still;
            ExpectWorldMatches(ct, change.what);
        }
    }
    // Inside a scope, reads agree with one another; a change made after it closes is seen.
    {
        Transform::StillScope still;
        EXPECT_EQ(ct.worldStamp(), ct.worldStamp());
    }
    uint64_t before = ct.worldStamp();
    // After the last change, c hangs under other, so turning other must give c a new stamp
    // although none of c's own values changed.
    other->transform().localRotation = math::Euler(10, 0, 0);
    EXPECT_NE(ct.worldStamp(), before);
    ExpectWorldMatches(ct, "after a scope");
}

TEST_F(TransformTest, EulerAnglesFollowTheGameConvention) {
    // Yaw 0 faces +z, yaw 90 faces +x; (x, y, z) apply about z, then x, then y.
    ExpectNear(math::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
    // A positive pitch tips the view downwards, from +z to -y.
    ExpectNear(math::Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0});
    Quaternion q = math::Euler(30, 45, 60);
    ExpectNear(q * Vector3(1, 2, 3),
               math::Euler(0, 45, 0) *
                   (math::Euler(30, 0, 0) * (math::Euler(0, 0, 60) * Vector3(1, 2, 3))));
    ExpectNear(math::EulerAngles(q), {30, 45, 60}, 1e-3f);
    // Angles come back in the range from 0 up to 360, so a pitch of -10 is read as 350.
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
    // The object was never switched off itself, so leaving the hidden parent is enough to make it
    // active again.
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject::Create("c", &root->transform());
    // A transform's path starts below that transform, while GameObject::Find starts with the name
    // of a root. That is why "/a/b" finds nothing: a is not a root.
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(root->transform().Find("a/x"), nullptr);
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
    EXPECT_EQ(GameObject::Find("/a/b"), nullptr);
    a->transform().SetAsLastSibling();
    // The children were a, c and are now c, a.
    EXPECT_EQ(root->transform().GetChild(1), &a->transform());
}

TEST_F(TransformTest, MakingAnObjectItsOwnChildIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    a->transform().SetParent(&b->transform());
    // Accepting the change would close a loop, and a walk up the parents would never end. The
    // refused call leaves a at the root.
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(Log::Contains("Cannot make 'a' a child of its own descendant"));
}

}  // namespace
}  // namespace ph::test
