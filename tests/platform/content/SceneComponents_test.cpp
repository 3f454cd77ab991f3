// Changing components of a scene document before it is built: written components directly, and
// components inside template copies (also templates of templates) through an override of the
// copy, so the change wins over the copy's own overrides.
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/content/SceneComponents.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

class SceneComponentsTest : public ContentFixture<> {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        files.Write("templates/Stage.json", R"({"children": [
            {"name": "Crew", "children": [{"name": "Lead", "components": [{"type": "Probe"}]}]},
            {"name": "Plain"}]})");
        files.Write("templates/BigStage.json", R"({"template": "Stage"})");
        files.WriteBuild({"Main"});
        files.Write("scenes/Main.json", "{\"objects\": []}");
        ASSERT_TRUE(Content::Open(files.dir()));
    }
    // Builds the document as the scene and returns the count of the Probe at `path`.
    int CountAt(const Json& doc, const std::string& path) {
        EXPECT_TRUE(Content::BuildScene(doc, "scenes/Main.json"));
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<Probe>()->count : -1;
    }
};

TEST_F(SceneComponentsTest, WrittenComponentsAreChangedInPlace) {
    Json doc = Json::parse(R"({"objects": [{"name": "A", "children": [
        {"name": "B", "components": [{"type": "Probe", "fields": {"count": 1}}]}]}]})");
    EXPECT_TRUE(SceneHoldsComponent(doc, "Probe"));
    EXPECT_FALSE(SceneHoldsComponent(doc, "Missing"));
    EXPECT_EQ(EditSceneComponents(doc, "Probe", [](Json& f) { f["count"] = 7; }), 1);
    EXPECT_EQ(doc["objects"][0]["children"][0]["components"][0]["fields"]["count"], 7);
    EXPECT_EQ(CountAt(doc, "A/B"), 7);
}

TEST_F(SceneComponentsTest, ComponentsOfACopyAreChangedThroughItsOverride) {
    // The copy's own override of that component is the one changed, so the change still wins.
    Json doc = Json::parse(R"({"objects": [
        {"template": "Stage", "name": "One",
         "overrides": [{"path": "Crew/Lead", "type": "Probe", "fields": {"count": 2, "label": "x"}}]},
        {"template": "BigStage", "name": "Two"}]})");
    EXPECT_TRUE(SceneHoldsComponent(doc, "Probe"));
    EXPECT_EQ(EditSceneComponents(doc, "Probe", [](Json& f) { f["count"] = 9; }), 2);
    const Json& one = doc["objects"][0]["overrides"];
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]["fields"]["label"], "x");
    const Json& two = doc["objects"][1]["overrides"];
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0]["path"], "Crew/Lead");
    EXPECT_EQ(CountAt(doc, "One/Crew/Lead"), 9);
    EXPECT_EQ(CountAt(doc, "Two/Crew/Lead"), 9);
}

TEST_F(SceneComponentsTest, ADocumentWithoutTheTypeIsLeftAlone) {
    Json doc = Json::parse(R"({"objects": [{"template": "Stage"}, {"name": "Loose"}]})");
    Json before = doc;
    EXPECT_FALSE(SceneHoldsComponent(doc, "Canvas"));
    EXPECT_EQ(EditSceneComponents(doc, "Canvas", [](Json&) {}), 0);
    EXPECT_EQ(doc, before);
}

}  // namespace
}  // namespace ph::test
