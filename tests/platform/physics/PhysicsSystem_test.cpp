/*
 * Checks which overlaps the physics step reports as trigger contacts, in which order and how
 * often. Components on the objects append a line to the shared Reports() list when they are
 * called, and the tests step the engine and compare the list taken since the last look. Each new
 * overlapping pair gives a report to both objects, the earlier registered one first, provided at
 * least one of the two shapes is a trigger. Later tests change the scene during the reports,
 * between steps or through a reset.
 */
#include "PhysicsFixture.h"

namespace ph::test {
namespace {

// Shared by the components and the tests, and it outlives an engine reset, so it has to be cleared
// separately.
std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

// Notes every trigger contact as "<receiver><<other>".
class TriggerLog : public Component {
    PH_COMPONENT(TriggerLog)
  public:
    void OnTriggerEnter(Collider& other) override {
        Reports().push_back(gameObject().name + "<" + other.gameObject().name);
    }
};
PH_DEFINE_COMPONENT(TriggerLog)

// Reacts to its first contact by doing something drastic to the other object.
class Vandal : public Component {
    PH_COMPONENT(Vandal)
  public:
    enum class Act { DestroyOtherNow, DisableOther, DeactivateSelf, SpawnOverlap };
    Act act = Act::DestroyOtherNow;
    void OnTriggerEnter(Collider& other) override {
        // Noted before acting, because the names can no longer be read once the other object is
        // destroyed.
        Reports().push_back(gameObject().name + "<" + other.gameObject().name);
        switch (act) {
            case Act::DestroyOtherNow:
                Engine::Get().DestroyImmediate(&other.gameObject());
                break;
            case Act::DisableOther:
                other.enabled = false;
                break;
            case Act::DeactivateSelf:
                gameObject().SetActive(false);
                break;
            case Act::SpawnOverlap: {
                // The new box overlaps this object too and brings another contact, so without the
                // flag each contact would spawn one more box.
                if (!spawned)
                    PhysicsTest::Box("spawned", transform().position())->AddComponent<TriggerLog>();
                spawned = true;
                break;
            }
        }
    }
    bool spawned = false;
};
PH_DEFINE_COMPONENT(Vandal)

// Moves its object to the origin at every physics step.
class FixedMover : public Component {
    PH_COMPONENT(FixedMover)
  public:
    void FixedUpdate() override { transform().localPosition = {0, 0, 0}; }
};
PH_DEFINE_COMPONENT(FixedMover)

class TriggerTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Reports().clear();
    }
    static std::vector<std::string> Take() {
        // Copied before clearing, so the next call returns only what was reported since this one.
        auto r = Reports();
        Reports().clear();
        return r;
    }
    static GameObject* Logged(GameObject* go) {
        go->AddComponent<TriggerLog>();
        return go;
    }
};

using V = std::vector<std::string>;

TEST_F(TriggerTest, ContactsPresentAtStartAreReportedOnceAtTheFirstStep) {
    // A floor tile with a blocker and a sort point standing in it; no rigid bodies anywhere.
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true, {1, 0.2f, 1}));
    // Spans y from 0.05 to 0.55, and the tile ends at 0.1, so they overlap by 0.05. The blocker is
    // solid, but the tile being a trigger is enough for a contact.
    Logged(Box("blocker", {0, 0.3f, 0}, kNonWalkable, false, {0.5f, 0.5f, 0.5f}));
    Logged(Ball("point", {0, 0.1f, 0}, 0.2f, true));
    EXPECT_TRUE(Reports().empty());  // nothing before the first step
    Steps(1);
    EXPECT_EQ(Take(), (V{"tile<blocker", "blocker<tile", "tile<point", "point<tile",
                         "blocker<point", "point<blocker"}));
    Steps(10);
    EXPECT_TRUE(Take().empty());
    // Counts pairs, not reports: three contacts gave the six lines above.
    EXPECT_EQ(World().triggerContactCount(), 3u);
}

TEST_F(TriggerTest, OnlyOverlapsCountNotTouchingFacesOrSolidPairs) {
    // Tiles laid edge to edge, and two solid boxes overlapping each other.
    for (int i = 0; i < 3; ++i)
        Logged(Box("tile" + std::to_string(i), {float(i), 0, 0}, kGridFloor, true));
    Logged(Box("solidA", {0, 5, 0}));
    // Shares half a unit of x with solidA, but neither of them is a trigger.
    Logged(Box("solidB", {0.5f, 5, 0}));
    // Two colliders of one object overlap by construction; that is no contact either.
    GameObject* both = Logged(Box("both", {0, -5, 0}, 0, true));
    both->AddComponent<SphereCollider>();
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ShapesCarriedByOneBodyAreNoContact) {
    GameObject* body = Logged(Ball("body", {0, 0, 0}));
    // Without gravity the body stays in place, so the first three steps test nothing but the
    // shapes' ownership.
    body->AddComponent<Rigidbody>()->useGravity = false;
    GameObject* sensor = Logged(Ball("sensor", {0, 0, 0}, 1, true));
    // Being a child of the body makes the sensor one of its shapes, so their full overlap is
    // ignored.
    sensor->transform().SetParent(&body->transform());
    Logged(Box("wall", {3, 0, 0}));
    Steps(3);
    EXPECT_TRUE(Take().empty());
    // The body carries its sensor into the wall.
    body->GetComponent<Rigidbody>()->velocity = {10, 0, 0};
    // Ten steps at speed 10 move the body about 2 units. The sensor's edge goes from x = 1 to
    // about 3, past the wall's face at 2.5. The body's own ball is solid like the wall, so it
    // reports nothing.
    Steps(10);
    EXPECT_EQ(Take(), (V{"sensor<wall", "wall<sensor"}));
}

TEST_F(TriggerTest, NewContactsAreReportedOnceUntilTheyEndThenAgain) {
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    GameObject* mover = Logged(Box("mover", {5, 0, 0}, kSortPoint));
    Steps(2);
    EXPECT_TRUE(Take().empty());

    // The mover now covers x from 0 to 1, and the tile ends at 0.5.
    mover->transform().localPosition = {0.5f, 0, 0};  // moved by game code, no rigid body
    Steps(1);
    EXPECT_EQ(Take(), (V{"tile<mover", "mover<tile"}));
    mover->transform().localPosition = {0.2f, 0, 0};  // still inside
    Steps(5);
    EXPECT_TRUE(Take().empty());

    mover->transform().localPosition = {5, 0, 0};
    Steps(1);
    // The end of a contact gives no report, but the pair must be forgotten, or coming back below
    // would not count as new.
    EXPECT_EQ(World().triggerContactCount(), 0u);
    mover->transform().localPosition = {0, 0, 0};
    Steps(1);
    EXPECT_EQ(Take(), (V{"tile<mover", "mover<tile"}));
}

TEST_F(TriggerTest, ReportsComeInRegistrationOrder) {
    // Three tiles and the object overlapping all of them, made last.
    for (int i = 0; i < 3; ++i)
        Logged(Box("tile" + std::to_string(i), {float(i) * 0.8f, 0, 0}, kGridFloor, true));
    // Covers x from -0.7 to 2.3 and so meets all three tiles. Neighbouring tiles overlap by 0.2,
    // while tile0 ends at 0.5 and tile2 starts at 1.1. That makes five pairs and ten reports.
    Logged(Box("long", {0.8f, 0, 0}, kNonWalkable, false, {3, 0.5f, 0.5f}));
    Steps(1);
    // Pairs are sorted by their earlier member, then by the later one, whatever order the overlaps
    // were found in.
    EXPECT_EQ(Take(), (V{"tile0<tile1", "tile1<tile0", "tile0<long", "long<tile0", "tile1<tile2",
                         "tile2<tile1", "tile1<long", "long<tile1", "tile2<long", "long<tile2"}));
}

TEST_F(TriggerTest, DestroyedOrDisabledMidOverlapLeavesNothingBehind) {
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    GameObject* a = Logged(Box("a", {0, 0, 0}));
    GameObject* b = Logged(Ball("b", {0.2f, 0, 0}));
    Steps(1);
    // Two pairs with the tile; a and b also overlap, but both are solid.
    EXPECT_EQ(Take().size(), 4u);
    EXPECT_EQ(World().triggerContactCount(), 2u);

    Destroy(a);
    b->GetComponent<SphereCollider>()->enabled = false;
    Steps(1);
    EXPECT_EQ(World().triggerContactCount(), 0u);
    // Only the tile is left: disabling a collider takes it out of the world just as destroying its
    // object does.
    EXPECT_EQ(World().colliderCount(), 1u);
    EXPECT_TRUE(Take().empty());

    // Switched back on while still overlapping: a new contact.
    b->GetComponent<SphereCollider>()->enabled = true;
    Logged(Box("a2", {0, 0, 0}));
    Steps(1);
    // b was registered again before a2 was made, so its pair comes first.
    EXPECT_EQ(Take(), (V{"tile<b", "b<tile", "tile<a2", "a2<tile"}));
}

TEST_F(TriggerTest, ReceiversMayDestroyDisableOrSpawnInsideTheReport) {
    struct Case {
        Vandal::Act act;
        V expected;
    };
    // The first three acts end the contact during its first report, so the victim's matching
    // report must be left out. Spawning leaves the pair intact, so both sides are told, and the
    // new box is paired with both in the next step.
    const Case cases[] = {
        {Vandal::Act::DestroyOtherNow, {"vandal<victim"}},
        {Vandal::Act::DisableOther, {"vandal<victim"}},
        {Vandal::Act::DeactivateSelf, {"vandal<victim"}},
        {Vandal::Act::SpawnOverlap,
         {"vandal<victim", "victim<vandal", "vandal<spawned", "spawned<vandal", "victim<spawned",
          "spawned<victim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.act));
        Engine::Get().Reset();
        Reports().clear();
        GameObject* vandal = Box("vandal", {0, 0, 0}, 0, true);
        vandal->AddComponent<Vandal>()->act = c.act;
        Logged(Box("victim", {0.3f, 0, 0}, 0, true));
        Steps(1);
        Steps(1);  // the spawned box's contacts come one step later
        EXPECT_EQ(Take(), c.expected);
        Steps(3);
        // The flag in Vandal and the one report per contact keep the list from growing any
        // further.
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(TriggerTest, CopiesAndRunTimeCollidersTakePart) {
    GameObject* tmpl = GameObject::CreateTemplate("marker");
    tmpl->layer = kSortPoint;
    tmpl->AddComponent<SphereCollider>()->radius = 0.3f;
    tmpl->AddComponent<TriggerLog>();
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    Steps(1);

    Instantiate(*tmpl, Vector3(0, 0, 0), math::Identity());
    GameObject* late = Logged(GameObject::Create("late"));
    late->transform().localPosition = {0.1f, 0, 0};
    // The collider is added after the object was logged and moved, and still takes part in the
    // next step.
    late->AddComponent<BoxCollider>()->isTrigger = true;
    Steps(1);
    EXPECT_EQ(Take(), (V{"tile<marker", "marker<tile", "tile<late", "late<tile", "marker<late",
                         "late<marker"}));
    EXPECT_EQ(World().colliderCount(), 3u);  // the template itself never registers
}

TEST_F(TriggerTest, FallingBodyEntersATrigger) {
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    GameObject* ball = Logged(Ball("ball", {0, 3, 0}));
    ball->AddComponent<Rigidbody>();
    int steps = 0;
    // The limit of 100 steps, 2 s of fall, keeps a missing report from looping forever.
    while (Reports().empty() && steps < 100) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(Take(), (V{"tile<ball", "ball<tile"}));
    // Free fall from 3 to 1 (the ball's bottom at the tile's top) takes about 0.64 s.
    EXPECT_NEAR(float(steps) * 0.02f, 0.64f, 0.05f);
    EXPECT_LT(ball->transform().position().y, 1.0f);
}

TEST_F(TriggerTest, ContactMadeInFixedUpdateIsReportedInThatStep) {
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    Logged(Box("mover", {5, 0, 0}))->AddComponent<FixedMover>();
    // The mover starts 5 units away, so a report in this single step means that contacts are
    // looked up after FixedUpdate has moved it.
    Steps(1);
    EXPECT_EQ(Take(), (V{"tile<mover", "mover<tile"}));
}

TEST_F(TriggerTest, ResetDropsTheWorld) {
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    Logged(Box("a", {0, 0, 0}));
    Steps(1);
    Engine::Get().Reset();
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    // Also drops the reports of the first scene, so the two counted below can only come from the
    // new one.
    Reports().clear();
    Logged(Box("tile", {0, 0, 0}, kGridFloor, true));
    Logged(Box("a", {0, 0, 0}));
    // The new colliders get a working world without physics being installed again.
    Steps(1);
    EXPECT_EQ(Take().size(), 2u);
}

}  // namespace
}  // namespace ph::test
