// Scene files: objects, transforms, layers, every kind of field, references by path (forward too).
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

// Tests with a single scene go through LoadMain; the one that needs two scenes writes its own
// build.
class SceneLoad : public ContentFixture<> {
  protected:
    // Opens the scratch folder with one scene "Main" holding `objects`.
    bool LoadMain(const std::string& objects) {
        // The files must be on disk before Open, so a test that needs others, such as tokens.json,
        // writes them before calling LoadMain. If Open fails, && skips the load and the errors of
        // Open remain to be shown.
        files.WriteBuild({"Main"});
        files.Write("scenes/Main.json", "{\"objects\": " + objects + "}");
        return Content::Open(files.dir()) && Engine::Get().LoadSceneNow(0);
    }
};

TEST_F(SceneLoad, BuildsObjectsWithTheirPlacementAndFields) {
    files.Write("tokens.json", R"({"token": {"Gold": {"value": 7}}})");
    // Covers both ways to give a layer: Board by the name "GridFloor", which the build maps to 8,
    // and Cell by the number 9.
    ASSERT_TRUE(LoadMain(R"([
        {"name": "Board", "layer": "GridFloor", "tag": "Respawn",
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "Probe", "fields": {
             "count": 3, "speed": 0.5, "label": "hello", "flavour": "Sweet", "offset": [1, 0, -1],
             "numbers": [4, 5, 6], "token": "Gold"}}],
         "children": [{"name": "Cell", "layer": 9, "active": false,
                       "components": [{"type": "Probe", "enabled": false}]}]}
    ])"))
        << Content::errors().front();

    GameObject* board = GameObject::Find("Board");
    // Stops here on null, since the lines below dereference the pointer.
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->layer, 8);
    EXPECT_EQ(board->tag, "Respawn");
    EXPECT_EQ(board->scene(), 0);
    Transform& t = board->transform();
    // Exact comparison works because small whole numbers are exact in a float; the angle below
    // gets a tolerance for rounding.
    EXPECT_EQ(t.localPosition, Vector3(1, 2, 3));
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(t.localScale, Vector3(2, 2, 2));

    auto* p = board->GetComponent<Probe>();
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 0.5f);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->flavour, Flavour::Sweet);
    EXPECT_EQ(p->offset, Vector3(1, 0, -1));
    EXPECT_EQ(p->numbers, (std::vector<int>{4, 5, 6}));
    ASSERT_TRUE(p->token);
    EXPECT_EQ(p->token->value, 7);

    // Found through its parent's transform although it is inactive.
    Transform* cell = t.Find("Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject().layer, 9);
    EXPECT_FALSE(cell->gameObject().activeSelf());
    // Being disabled is a state of the component, apart from the inactive object that holds it, so
    // each is checked by itself.
    EXPECT_FALSE(cell->gameObject().GetComponent<Probe>()->isEnabled());
    // Only the active object woke up, after everything of the file existed.
    EXPECT_EQ(LinesStartingWith("Probe.Awake"), std::vector<std::string>{"Probe.Awake Board"});
}

TEST_F(SceneLoad, ReferencesResolveByPathIncludingForwardOnes) {
    // A names B and B/Inner before they appear, and B names A after it, so both directions are
    // covered. The null for spawn must be accepted as a value and not reported as a missing
    // template.
    ASSERT_TRUE(LoadMain(R"([
        {"name": "A", "components": [{"type": "Probe", "fields": {
            "target": "B/Inner", "other": "B", "spawn": null}}]},
        {"name": "B", "components": [{"type": "Probe", "fields": {"target": "Deep", "other": "A"}}],
         "children": [{"name": "Inner", "children": [{"name": "Deep"}]}]}
    ])"))
        << Content::errors().front();

    auto* a = GameObject::Find("A")->GetComponent<Probe>();
    auto* b = GameObject::Find("B")->GetComponent<Probe>();
    // The references are compared by address: they have to lead to the very objects of the scene.
    EXPECT_EQ(a->target.get(), GameObject::Find("B/Inner"));
    EXPECT_EQ(a->other.get(), b);
    EXPECT_EQ(b->other.get(), a);
    // A bare name finds an object anywhere in the file.
    EXPECT_EQ(b->target.get(), GameObject::Find("B/Inner/Deep"));
}

TEST_F(SceneLoad, ASceneLoadReplacesThePreviousSceneButKeepsTemplates) {
    // The order in this list gives the scene numbers: One is 0 and Two is 1.
    files.WriteBuild({"One", "Two"});
    files.Write("scenes/One.json", R"({"objects": [{"name": "First",
        "components": [{"type": "Probe", "fields": {"spawn": "Piece"}}]}]})");
    files.Write("scenes/Two.json", R"({"objects": [{"name": "Second"}]})");
    files.Write("templates/Piece.json", R"({"components": [{"type": "Probe"}]})");
    ASSERT_TRUE(Content::Open(files.dir()));
    ASSERT_TRUE(Engine::Get().LoadSceneNow(0));
    GameObject* piece = Templates::Find("Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isTemplate());
    // The field refers to the template itself, not to a copy of it.
    EXPECT_EQ(GameObject::Find("First")->GetComponent<Probe>()->spawn.get(), piece);

    // The pointer piece is kept across this load and compared afterwards, which works because a
    // scene load removes the old scene's objects but leaves templates alone.
    ASSERT_TRUE(Engine::Get().LoadSceneNow(1));
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_NE(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(Templates::Find("Piece"), piece);  // the same template, not a second reading
}

}  // namespace
}  // namespace ph::test
