// Generators: an object entry hands its parameters to game code, which builds the children.
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/ContentGenerators.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

// "rows": ["ab", "c"] makes one child per letter, named r<row>c<column>, whose Probe label is
// the letter; a letter 'x' is not allowed.
void LetterRows(ContentBuild& build, GameObject& parent, const Json& params) {
    // Asks contains first, so that the const params is never indexed with a key it lacks.
    if (!params.contains("rows") || !params["rows"].is_array()) {
        build.Error("expected \"rows\"");
        return;
    }
    // A PathStep adds its part to the error path while it lives, so it needs a named variable.
    // This one covers the whole loop and item covers one row, which gives params.rows[1] for an
    // error in the second row.
    PathStep rows(build, "rows");
    for (size_t r = 0; r < params["rows"].size(); ++r) {
        PathStep item(build, r);
        std::string row = params["rows"][r].get<std::string>();
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c] == 'x') {
                build.Error("'x' is not a letter of this board");
                // Goes on with the next letter, so one bad letter doesn't hide errors further on.
                continue;
            }
            // The child is written as an entry like those in a scene file. Its column is x and its
            // row is negative z, so "c" in ["ab", "c"] becomes r1c0 at (0, 0, -1). The row is made
            // a float before the minus, since negating a size_t would wrap. Every child targets
            // "Board", so the scene needs an object of that name.
            Json cell = {
                {"name", "r" + std::to_string(r) + "c" + std::to_string(c)},
                {"transform", {{"position", {float(c), 0, -float(r)}}}},
                {"components",
                 {{{"type", "Probe"},
                   {"fields", {{"label", std::string(1, row[c])}, {"target", "Board"}}}}}}};
            build.Object(cell, &parent.transform());
        }
    }
}

class Generators : public ContentFixture<> {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Must be registered before a scene with "generate": "letters" is loaded.
        ContentGenerators::Register("letters", LetterRows);
        files.WriteBuild({"Main"});
    }
};

TEST_F(Generators, BuildChildrenFromParameters) {
    files.Write("scenes/Main.json", R"({"objects": [
        {"name": "Board", "generate": "letters", "params": {"rows": ["ab", "c"]}}]})");
    ASSERT_TRUE(Content::Open(files.dir()));
    ASSERT_TRUE(Engine::Get().LoadSceneNow(0)) << Content::errors().front();
    GameObject* board = GameObject::Find("Board");
    ASSERT_EQ(board->transform().childCount(), 3);
    GameObject& c = board->transform().Find("r1c0")->gameObject();
    EXPECT_EQ(c.GetComponent<Probe>()->label, "c");
    EXPECT_EQ(c.GetComponent<Probe>()->target.get(), board);  // references resolve as for any entry
    EXPECT_EQ(c.transform().localPosition, Vector3(0, 0, -1));
    // Two letters and one letter make three Probes; Board has none itself.
    EXPECT_EQ(LinesStartingWith("Probe.Awake").size(), 3u);
}

TEST_F(Generators, ReportErrorsAtTheirParameters) {
    files.Write("scenes/Main.json", R"({"objects": [
        {"name": "Board", "generate": "letters", "params": {"rows": ["ab", "xc"]}},
        {"name": "Other", "generate": "mystery"}]})");
    ASSERT_TRUE(Content::Open(files.dir()));
    EXPECT_FALSE(Engine::Get().LoadSceneNow(0));
    // Both entries are reported by one load: the error inside the first doesn't stop the second
    // from being read.
    EXPECT_EQ(Content::errors(),
              (std::vector<std::string>{
                  "scenes/Main.json: objects[0].params.rows[1]: 'x' is not a letter of this board",
                  "scenes/Main.json: objects[1].generate: unknown generator \"mystery\""}));
    EXPECT_TRUE(LinesStartingWith("Probe.Awake").empty());
}

}  // namespace
}  // namespace ph::test
