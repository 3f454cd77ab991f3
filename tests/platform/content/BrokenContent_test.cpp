// Broken content: each fault gets its own precise message naming the file and the JSON path,
// the load stops before any callback runs, and nothing of the broken file is left behind.
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

// One row of the table behind BrokenContent: the test writes the scene, and the template if there
// is one, loads it and compares the reported errors with the row. The text members are plain
// pointers, so what they point to must outlive the tests; literals do, and so does kNested.
struct BrokenCase {
    // Also becomes the test's name through TitleOf, so two titles must still differ once their
    // spaces and punctuation are replaced.
    const char* title;
    const char* scene;      // scenes/Broken.json
    const char* extraFile;  // optional "path=text" for a template the scene uses
    // The complete list in the order it is reported, compared as a whole: a fault in a template
    // comes before the scene's own line about that template.
    std::vector<std::string> errors;
};

// A scene whose first object has children nested `levels` deep, and the error it gives.
std::string NestedScene(int levels) {
    // Zero levels give an empty objects list, and one level gives {"objects": [{"children": []}]}.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i)
        text += R"({"children": [)";
    // Every level closes with the same two characters, so the closing half needs only the count,
    // not a stack of what was opened.
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text + "]}";
}
// Builds the path of the deepest entry still within the limit, which is where the message points
// however much deeper the scene goes.
std::string NestedError() {
    // 100 levels of lists and objects: objects, then children lists two levels apart.
    std::string path = "objects[0]";
    // objects[0] already stands for two levels, the list and the entry in it, and each step adds
    // two more. Depth runs 2, 4, ... 98, so 49 children steps are appended and the path ends at
    // level 100.
    for (int depth = 2; depth + 2 <= 100; depth += 2)
        path += ".children[0]";
    return "scenes/Broken.json: " + path + ": nested deeper than 100 levels of lists and objects";
}
// Far beyond the limit of 100. It has to be defined above kCases, which stores its c_str() while
// the file's globals are initialised in order, and it must never change afterwards or that pointer
// would dangle.
const std::string kNested = NestedScene(100000);

// Where a row expects several errors, their order is not always that of the text: colour is
// reported before layer although layer is written first. The number 4294967299 is 2^32 + 3, so cut
// to 32 bits it would pass as a harmless 3; the rows for count and layer demand a refusal instead.
// Rows that expect a line and column spell their line breaks as \n: in the syntax row the stray
// brace is the 16th character of the second line. Changing the spacing of such a row changes its
// expected message.
const BrokenCase kCases[] = {
    {"unknown component type",
     R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].type: unknown component type \"Nope\""}},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"spede": 2}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.spede: unknown field of Probe"}},
    {"wrong value type",
     R"({"objects": [{"name": "A", "children": [{"name": "B",
         "components": [{"type": "Probe", "fields": {"speed": "fast"}}]}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].children[0].components[0].fields.speed: expected a number, "
      "found a string"}},
    {"wrong enum name",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"flavour": "Sour"}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.flavour: \"Sour\" is not a Flavour"}},
    {"missing reference",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "Nowhere"}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.target: no object at path \"Nowhere\""}},
    {"reference to an object without the component",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": "B"}}]},
                     {"name": "B"}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.other: object \"B\" has no component of "
      "the needed type"}},
    {"missing asset",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"token": "Silver"}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.token: no token named \"Silver\""}},
    {"unknown method name",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {
         "onFire": [{"target": "A", "component": "Probe", "method": "Explode"}]}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.onFire[0].method: unknown method name "
      "\"Explode\" of Probe"}},
    {"binding to an object without the component",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {
         "onFire": [{"target": "B", "component": "Probe", "method": "Fire"}]}}]}, {"name": "B"}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.onFire[0].target: object \"B\" has no "
      "Probe"}},
    {"unknown template",
     R"({"objects": [{"name": "A"}, {"template": "Ghost"}]})",
     nullptr,
     {"scenes/Broken.json: objects[1].template: no template named \"Ghost\""}},
    {"unknown template in a field",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"spawn": "Ghost"}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.spawn: no template named \"Ghost\""}},
    {"broken template",
     R"({"objects": [{"template": "Bad"}]})",
     "templates/Bad.json={\"components\": [{\"type\": \"Probe\", \"fields\": {\"count\": true}}]}",
     {"templates/Bad.json: components[0].fields.count: expected an integer, found a boolean",
      "scenes/Broken.json: objects[0].template: template \"Bad\" has errors"}},
    {"override of a missing child",
     R"({"objects": [{"template": "Good", "overrides": [{"path": "Nose", "active": false}]}]})",
     "templates/Good.json={\"children\": [{\"name\": \"Body\"}]}",
     {"scenes/Broken.json: objects[0].overrides[0].path: no object \"Nose\" in the copy of the "
      "template"}},
    {"bad JSON syntax",
     "{\"objects\": [\n  {\"name\": \"A\",}\n]}",
     nullptr,
     {"scenes/Broken.json: line 2, column 16: syntax error while parsing object key - unexpected "
      "'}'; "
      "expected string literal"}},
    {"unknown layer and unknown key together",
     R"({"objects": [{"name": "A", "layer": "Lava", "colour": 1}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].colour: unknown key of an object entry",
      "scenes/Broken.json: objects[0].layer: unknown layer \"Lava\""}},
    {"integer too large for its field",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"count": 4294967299}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.count: 4294967299 is out of range (an "
      "integer from -2147483648 to 2147483647)"}},
    {"integer too large in a list",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"numbers": [1, -3e10]}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.numbers[1]: -30000000000.0 is out of "
      "range (an integer from -2147483648 to 2147483647)"}},
    {"number too large for a float",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"offset": [0, 1e39, 0]}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.offset[1]: 1e+39 is out of range (a "
      "float)"}},
    {"number no double holds",
     "{\"objects\": [{\"components\": [{\"type\": \"Probe\",\n  \"fields\": {\"speed\": "
     "1e400}}]}]}",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.speed: the number 1e400 is too large "
      "(line 2, column 23)"}},
    {"number no double holds in a list",
     R"({"objects": [{"name": "A"}, {"transform": {"position": [1, 2, -1e999]}}]})",
     nullptr,
     {"scenes/Broken.json: objects[1].transform.position[2]: the number -1e999 is too large (line "
      "1, column 63)"}},
    {"enum number that is no value",
     R"({"objects": [{"components": [{"type": "Probe", "fields": {"flavour": 7}}]}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].components[0].fields.flavour: 7 is not a Flavour value"}},
    {"layer number that wraps",
     R"({"objects": [{"layer": 4294967299}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].layer: unknown layer 4294967299"}},
    {"children nested too deep", kNested.c_str(), nullptr, {NestedError()}},
    {"wrong transform",
     R"({"objects": [{"transform": {"position": [1, 2], "spin": 3}}]})",
     nullptr,
     {"scenes/Broken.json: objects[0].transform.position: expected a list of 3 numbers",
      "scenes/Broken.json: objects[0].transform.spin: unknown key of a transform (position, "
      "rotation, scale)"}},
};

// A new fixture object, and with it a new scratch folder, is made for each row, so a template
// written for one row cannot satisfy another.
class BrokenContent : public ContentFixture<::testing::TestWithParam<BrokenCase>> {};

// Checks a failed load from all sides: the return value, the error list, the log, the callbacks,
// the objects left over and the next frame.
TEST_P(BrokenContent, NamesTheFileAndPathAndRunsNothing) {
    const BrokenCase& c = GetParam();
    // Broken is the only scene listed, which makes it number 0 in the load below.
    files.WriteBuild({"Broken"});
    files.Write("scenes/Broken.json", c.scene);
    if (c.extraFile) {
        std::string extra = c.extraFile;
        // Splits at the first '=' only, so the JSON after it may hold more of them while the path
        // may not. A row without any '=' would use its whole string as both path and text.
        size_t eq = extra.find('=');
        files.Write(extra.substr(0, eq), extra.substr(eq + 1));
    }
    // Opening must succeed even with a broken scene or template, because these faults are reported
    // by the load. The assertion ends the test here if it fails, since the later checks would mean
    // nothing.
    ASSERT_TRUE(Content::Open(files.dir()));
    // Counted after opening, so that objects made by the opening itself are not blamed on the
    // load.
    size_t before = LiveObjects();

    EXPECT_FALSE(Engine::Get().LoadSceneNow(0));
    // Comparing whole lists also catches an extra message, such as a follow-up error caused by the
    // first one.
    EXPECT_EQ(Content::errors(), c.errors);
    // The same texts must reach the log too, not just the list kept by Content.
    for (const auto& e : c.errors)
        EXPECT_TRUE(Log::Contains(e)) << e;
    // Probe logs its Awake, so a single line here would mean that part of the scene had started
    // before the fault was found.
    EXPECT_TRUE(LinesStartingWith("Probe.Awake").empty());
    // Templates that loaded fine stay; nothing of the scene does.
    for (const auto& o : Engine::Get().objects())
        EXPECT_TRUE(!o || o->isTemplate()) << o->name;
    // The two spare objects are for a template that loaded: Good has a root and its child Body.
    EXPECT_LE(LiveObjects(), before + 2);
    // A frame after the failure would trip over anything half built that the engine still held.
    Engine::Get().Frame(1.0 / 60);  // and the engine carries on
}

// A test name from a case title: "unknown field" -> unknown_field.
template <class Info>
std::string TitleOf(const Info& i) {
    // Works on a copy, and on any case type with a title, so both tables share it.
    std::string name = i.param.title;
    // GoogleTest accepts only letters, digits and underscores in these names. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// Names come out as Cases/BrokenContent.NamesTheFileAndPathAndRunsNothing/unknown_field, which is
// the form to use in a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kCases),
                         TitleOf<::testing::TestParamInfo<BrokenCase>>);

// Faults of the folder itself are found when it is opened.
struct BrokenFolderCase {
    const char* title;
    // Written over or beside the valid files the test lays down first: build.json replaces the
    // good one, while tokens2.json joins tokens1.json.
    const char* path;
    const char* text;
    // A single message, so each row may contain one fault only.
    std::string error;
};

// The rows lean on what the test writes beforehand. Main has a scene file, so listing it adds no
// error of its own and Lost is the one reported, at index 1. The row for an asset defined twice
// clashes with the token Main in tokens1.json.
const BrokenFolderCase kFolderCases[] = {
    {"scene without a file", "build.json", R"({"scenes": ["Main", "Lost"]})",
     "build.json: scenes[1]: no scene file scenes/Lost.json"},
    {"bad layer number", "build.json", R"({"scenes": ["Main"], "layers": {"40": "Deep"}})",
     "build.json: layers.40: a layer number is 0 to 31"},
    {"layer name that is no text", "build.json", R"({"scenes": ["Main"], "layers": {"8": 8}})",
     "build.json: layers.8: expected a string, found an integer"},
    {"unknown key of the build", "build.json", R"({"scenes": ["Main"], "levels": []})",
     "build.json: levels: unknown key of the build (scenes, hubScenes, testerScenes, layers)"},
    {"scene list that is no list", "build.json", R"({"scenes": ["Main"], "hubScenes": "Home"})",
     "build.json: hubScenes: expected a list, found a string"},
    {"empty ring", "build.json", R"({"scenes": [], "testerScenes": ["Main"]})",
     "build.json: scenes: the build needs at least the boot scene"},
    {"scene listed twice", "build.json", R"({"scenes": ["Main"], "testerScenes": ["Main"]})",
     "build.json: testerScenes[0]: \"Main\" is already listed at scenes[0]"},
    {"unknown asset kind", "sounds.json", R"({"sound": {"Pop": {}}})",
     "sounds.json: sound: unknown asset kind \"sound\" (known: token)"},
    {"bad asset definition", "tokens.json", R"({"token": {"Gold": {"value": "lots"}}})",
     "tokens.json: token.Gold.value: expected an integer, found a string"},
    {"asset defined twice", "tokens2.json", R"({"token": {"Main": {"value": 2}}})",
     "tokens2.json: token.Main: token \"Main\" is already defined in tokens1.json"},
};

class BrokenFolder : public ContentFixture<::testing::TestWithParam<BrokenFolderCase>> {};

// Unlike a broken scene, a fault here must make the opening itself fail.
TEST_P(BrokenFolder, IsRefusedWithItsError) {
    const BrokenFolderCase& c = GetParam();
    // These three files form a folder with nothing wrong in it, so the error can come only from
    // the row's file.
    files.WriteBuild({"Main"});
    files.Write("scenes/Main.json", R"({"objects": []})");
    files.Write("tokens1.json", R"({"token": {"Main": {"value": 1}}})");
    // Has to come last: written earlier, a faulty build.json would be replaced by the good one
    // from WriteBuild.
    files.Write(c.path, c.text);
    EXPECT_FALSE(Content::Open(files.dir()));
    EXPECT_EQ(Content::errors(), std::vector<std::string>{c.error});
    // The token Main is validly defined in tokens1.json for every row, so finding it would show
    // that sound parts of a refused folder had stayed registered.
    EXPECT_EQ(Assets::Find("token", "Main"), nullptr);  // nothing of a broken folder is kept
}

// The table has its own row type, so TitleOf is instantiated again for it.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenFolder, ::testing::ValuesIn(kFolderCases),
                         TitleOf<::testing::TestParamInfo<BrokenFolderCase>>);

}  // namespace
}  // namespace ph::test
