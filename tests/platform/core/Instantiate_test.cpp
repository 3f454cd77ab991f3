/*
 * Checks what is built on a component's field list: copying an object, writing a component as JSON
 * and reading it back. Holder has fields of many kinds, and its fields() visits them under their
 * names; that one list decides what a copy receives, the order of the dump and the names in load
 * errors. Copies must also redirect references that point inside the copied object and leave the
 * others alone. The last test covers the references themselves, which must stay empty once their
 * object is gone.
 */
#include "EngineFixture.h"

namespace ph::test {
namespace {

// The value names matter as well as the values: dumps write them, and a load refuses a name that
// is not among them.
PH_ENUM(Flavour, Plain, Salty, Sweet)

struct Pair {
    // A reference inside a struct inside a list: remapping has to go through both to reach it.
    Ref<GameObject> target;
    int weight = 0;
    template <class V>
    void fields(V& v) {
        v("target", target);
        v("weight", weight);
    }
};

class Holder : public Component {
    PH_COMPONENT(Holder)
  public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Holder> sibling;
    std::vector<Ref<Transform>> parts;
    std::vector<Pair> pairs;
    Flavour flavour = Flavour::Plain;
    float speed = 0.1f;
    Vector3 offset{0, 1, -0.5f};
    Color tint{0.8f, 0.8f, 0.8f, 1};
    std::string label;
    int runtimeOnly = 0;  // not in the field list: a copy starts from the default

    // A new member must be added here too, or copies start with its default and neither dump nor
    // load knows it. The order here is the order of the dump.
    template <class V>
    void fields(V& v) {
        v("inside", inside);
        v("outside", outside);
        v("sibling", sibling);
        v("parts", parts);
        v("pairs", pairs);
        v("flavour", flavour);
        v("speed", speed);
        v("offset", offset);
        v("tint", tint);
        v("label", label);
        // Computed from `parts` and has no setter, so it appears in a dump but is an error in a
        // load.
        v.Property("partCount", [this] { return static_cast<int>(parts.size()); });
    }
};
PH_DEFINE_COMPONENT(Holder)

class InstantiateTest : public EngineTest {};

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointAtTheCopyAndOutsideStay) {
    GameObject* world = GameObject::Create("world");
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    GameObject* kid = GameObject::Create("kid", &tpl->transform());
    auto* h = tpl->AddComponent<Holder>();
    auto* kidHolder = kid->AddComponent<Holder>();
    h->inside = kid;
    h->outside = world;
    h->sibling = kidHolder;
    // One reference into the template and one out of it in the same list, so each element must be
    // judged by itself. The pairs below do the same.
    h->parts = {&kid->transform(), &world->transform()};
    h->pairs = {{kid, 2}, {world, 3}};
    h->flavour = Flavour::Sweet;
    h->speed = 2.5f;
    h->label = "x";
    h->runtimeOnly = 7;

    GameObject* copy = Instantiate(*tpl);
    auto* c = copy->GetComponent<Holder>();
    // A copy without a child gives null here, so the ASSERT below ends the test before anything
    // goes through the pointer.
    GameObject* copyKid =
        copy->transform().GetChild(0) ? &copy->transform().GetChild(0)->gameObject() : nullptr;
    ASSERT_NE(copyKid, nullptr);
    EXPECT_NE(copyKid, kid);
    EXPECT_EQ(c->inside.get(), copyKid);
    EXPECT_EQ(c->outside.get(), world);
    EXPECT_EQ(c->sibling.get(), copyKid->GetComponent<Holder>());
    EXPECT_EQ(c->parts[0].get(), &copyKid->transform());
    EXPECT_EQ(c->parts[1].get(), &world->transform());
    EXPECT_EQ(c->pairs[0].target.get(), copyKid);
    EXPECT_EQ(c->pairs[1].target.get(), world);
    EXPECT_EQ(c->pairs[1].weight, 3);
    EXPECT_EQ(c->flavour, Flavour::Sweet);
    EXPECT_EQ(c->speed, 2.5f);
    EXPECT_EQ(c->label, "x");
    // The template holds 7, but the field list leaves this member out, so the copy has the
    // default.
    EXPECT_EQ(c->runtimeOnly, 0);
    // The template itself is untouched.
    EXPECT_EQ(h->inside.get(), kid);
}

TEST_F(InstantiateTest, CopyKeepsLocalPlacementUnderTheNewParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    tpl->transform().localPosition = {1, 2, 3};
    tpl->transform().localScale = {2, 2, 2};
    GameObject* copy = Instantiate(*tpl, &parent->transform());
    EXPECT_EQ(copy->transform().localPosition, Vector3(1, 2, 3));
    // The local position is kept and the parent's is added: 10 + 1 = 11 on x.
    EXPECT_EQ(copy->transform().position(), Vector3(11, 2, 3));
    EXPECT_EQ(copy->transform().localScale, Vector3(2, 2, 2));
    EXPECT_FALSE(copy->isTemplate());
    // With a position and rotation given, these replace the template's own (1, 2, 3).
    GameObject* placed = Instantiate(*tpl, Vector3(5, 0, 5), math::Euler(0, 90, 0));
    EXPECT_NEAR(math::Distance(placed->transform().position(), Vector3(5, 0, 5)), 0, 1e-5);
    // A quarter turn about Y brings the forward axis onto +X. Rotation works with rounded floats,
    // hence the tolerance.
    EXPECT_NEAR(math::Distance(placed->transform().forward(), Vector3(1, 0, 0)), 0, 1e-5);
}

TEST_F(InstantiateTest, DumpWritesFieldsInDeclarationOrderWithNames) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* h = a->AddComponent<Holder>();
    h->inside = b;
    h->parts = {&b->transform()};
    h->flavour = Flavour::Salty;
    Json dump = Holder::StaticType().dump(*h);
    // Empty references are written as null and set ones as the object's name, even when the
    // reference is to its Transform. The float 0.1 has to come out as 0.1, without the digits of
    // its rounding error.
    EXPECT_EQ(
        dump.dump(),
        R"({"inside":"b","outside":null,"sibling":null,"parts":["b"],"pairs":[],"flavour":"Salty",)"
        R"("speed":0.1,"offset":[0.0,1.0,-0.5],"tint":[0.8,0.8,0.8,1.0],"label":"","partCount":1})");
}

TEST_F(InstantiateTest, LoadReadsValuesAndReportsEveryFaultWithItsPath) {
    auto* h = GameObject::Create("a")->AddComponent<Holder>();
    PlainLoadContext ok;
    Holder::StaticType().load(
        *h, Json::parse(R"({"flavour":"Sweet","speed":3,"tint":"#ff000080","label":"hi"})"), ok);
    EXPECT_FALSE(ok.failed());
    EXPECT_EQ(h->flavour, Flavour::Sweet);
    EXPECT_EQ(h->speed, 3.0f);
    // The last two hex digits are the alpha: 80 is 128, so 128/255, about 0.5.
    EXPECT_NEAR(h->tint.a, 128.0f / 255, 1e-6);
    EXPECT_EQ(h->label, "hi");

    PlainLoadContext bad;
    bad.file = "scenes/x.json";
    // The variable lives until the end of the test, so its text heads the path of each error that
    // the load reports.
    PathStep where(bad, "objects[0].components[1].fields");
    Holder::StaticType().load(
        *h,
        Json::parse(R"({"flavour":"Bitter","speed":"fast","offset":[1,2],"nope":1,"partCount":3})"),
        bad);
    // One fault does not stop the load. Known fields are reported in field-list order and unknown
    // ones after them, so "nope" comes last although it stands before "partCount" in the JSON.
    EXPECT_EQ(
        bad.errors(),
        (std::vector<std::string>{
            "scenes/x.json: objects[0].components[1].fields.flavour: \"Bitter\" is not a Flavour",
            "scenes/x.json: objects[0].components[1].fields.speed: expected a number, found a "
            "string",
            "scenes/x.json: objects[0].components[1].fields.offset: expected a list of 3 numbers",
            "scenes/x.json: objects[0].components[1].fields.partCount: is read-only and cannot be "
            "set",
            "scenes/x.json: objects[0].components[1].fields.nope: unknown field of Holder",
        }));
}

TEST_F(InstantiateTest, ThousandsOfRefsStayDistinctAcrossSlotReuse) {
    std::vector<Ref<GameObject>> old;
    for (int i = 0; i < 100; ++i)
        old.emplace_back(GameObject::Create("o"));
    for (auto& r : old)
        Destroy(r.get());
    // Destroy is deferred, so a frame has to pass before the slots are free. Without it the new
    // objects could not take the places of the old ones.
    Frames(1);
    for (int i = 0; i < 100; ++i)
        GameObject::Create("n");
    for (auto& r : old)
        EXPECT_FALSE(r) << "a reused slot never revives an old handle";
}

}  // namespace
}  // namespace ph::test
