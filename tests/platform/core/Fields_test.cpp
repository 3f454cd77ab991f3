// One field list serving load, copy and dump: what each does with every kind of field, and the
// errors a load reports (each naming the path of the value, the rest of the fields still read).
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace ph::test {
namespace {

PH_ENUM(Shade, Light, Dark)

struct Step {
    std::string name;
    std::vector<int> counts;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("counts", counts);
    }
};

struct Settings {
    bool on = false;
    int count = 0;
    uint8_t small = 0;
    float speed = 0;
    Vector3 offset{0, 0, 0};
    Shade shade = Shade::Light;
    std::optional<int> limit;
    Ref<GameObject> target;
    std::vector<Step> steps;
    template <class V>
    void fields(V& v) {
        v("on", on);
        v("count", count);
        v("small", small);
        v("speed", speed);
        v("offset", offset);
        v("shade", shade);
        v("limit", limit);
        v("target", target);
        v("steps", steps);
        v.Property("stepCount", [this] { return static_cast<int>(steps.size()); });
    }
};

// Resolves "a" and "b" to the objects the test made; nothing else.
class TwoObjects : public LoadContext {
  public:
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* ResolveObject(const std::string& path) override {
        return path == "a" ? a : path == "b" ? b : nullptr;
    }
    GameObject* ResolveTemplate(const std::string&) override { return nullptr; }
    std::shared_ptr<Asset> ResolveAsset(const char*, const std::string&) override {
        return nullptr;
    }
};

class FieldsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ctx.file = "settings.json";
        ctx.a = GameObject::Create("a");
        ctx.b = GameObject::Create("b");
    }
    TwoObjects ctx;
};

TEST_F(FieldsTest, ALoadedValueDumpsAsWrittenWithItsPropertiesAndWithoutUnsetOptionals) {
    const Json written = Json::parse(R"({
        "on": true, "count": -3, "small": 200, "speed": 0.1, "offset": [1, 2.5, -0.25],
        "shade": "Dark", "limit": 7, "target": "b",
        "steps": [{"name": "first", "counts": [1, 2]}, {"name": "second", "counts": []}]})");
    Settings s;
    LoadFields(written, s, ctx, "Settings");
    ASSERT_FALSE(ctx.failed()) << ctx.errors()[0];
    EXPECT_EQ(s.target.get(), ctx.b);
    Json dumped = DumpFields(s);
    EXPECT_EQ(dumped["stepCount"], 2);  // a property is dumped, never loaded
    dumped.erase("stepCount");
    EXPECT_EQ(dumped, written);  // 0.1f dumps as 0.1, the reference as its object's name

    Settings fresh;
    Json empty = DumpFields(fresh);
    EXPECT_FALSE(empty.contains("limit"));
    EXPECT_EQ(empty["target"], nullptr);
}

TEST_F(FieldsTest, ACopyTakesEveryFieldAndMapsOnlyTheReferencesItIsGiven) {
    GameObject* copyOfA = GameObject::Create("a (copy)");
    Settings src;
    src.count = 5;
    src.speed = 2.5f;
    src.target = ctx.a;
    src.steps = {{"only", {4}}};
    Settings dst;
    dst.limit = 9;  // the source has none: the copy has none either
    CopyContext map;
    map.Add(ctx.a->handle(), copyOfA->handle());
    CopyFields(src, dst, map);
    EXPECT_EQ(dst.count, 5);
    EXPECT_EQ(dst.speed, 2.5f);
    EXPECT_EQ(dst.target.get(), copyOfA);
    ASSERT_EQ(dst.steps.size(), 1u);
    EXPECT_EQ(dst.steps[0].counts, std::vector<int>{4});
    EXPECT_FALSE(dst.limit);

    src.target = ctx.b;  // not in the map: the copy points where the source does
    CopyFields(src, dst, map);
    EXPECT_EQ(dst.target.get(), ctx.b);
}

TEST_F(FieldsTest, EachFaultNamesItsPathAndLeavesTheFieldAsItWas) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"on": 1})", "settings.json: on: expected a boolean, found an integer"},
        {R"({"count": 2.5})", "settings.json: count: expected an integer, found a number"},
        {R"({"count": 4294967299})",
         "settings.json: count: 4294967299 is out of range (an integer from -2147483648 to "
         "2147483647)"},
        {R"({"small": 256})",
         "settings.json: small: 256 is out of range (an integer from 0 to 255)"},
        {R"({"speed": 1e39})", "settings.json: speed: 1e+39 is out of range (a float)"},
        {R"({"shade": "Grey"})", "settings.json: shade: \"Grey\" is not a Shade"},
        {R"({"target": "c"})", "settings.json: target: no object at path \"c\""},
        {R"({"steps": [{"name": "x"}, {"counts": [1, "2"]}]})",
         "settings.json: steps[1].counts[1]: expected an integer, found a string"},
        {R"({"stepCount": 3})", "settings.json: stepCount: is read-only and cannot be set"},
        {R"({"spede": 1})", "settings.json: spede: unknown field of Settings"},
        {R"([1, 2])", "settings.json: expected an object of fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TwoObjects one;
        one.file = ctx.file;
        Settings s;
        s.count = 1;
        s.small = 2;
        s.speed = 3;
        LoadFields(Json::parse(c.json), s, one, "Settings");
        ASSERT_EQ(one.errors().size(), 1u);
        EXPECT_EQ(one.errors()[0], c.error);
        EXPECT_EQ(s.count, 1);
        EXPECT_EQ(s.small, 2);
        EXPECT_EQ(s.speed, 3);
        EXPECT_TRUE(one.PathSteps().empty());  // every step taken was given back
    }

    // A fault stops only its own field: the others of the same object are read.
    Settings s;
    LoadFields(Json::parse(R"({"on": true, "count": "x", "speed": 4})"), s, ctx, "Settings");
    EXPECT_EQ(ctx.errors().size(), 1u);
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.speed, 4);
}

TEST_F(FieldsTest, GeneratorParametersListTheNamesThatMayBeWritten) {
    Step step;
    LoadParams(Json::parse(R"({"name": "x", "count": 1})"), step, ctx, "parameter of steps");
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_EQ(ctx.errors()[0], "settings.json: count: unknown parameter of steps (name, counts)");
    EXPECT_EQ(step.name, "x");
}

}  // namespace
}  // namespace ph::test
