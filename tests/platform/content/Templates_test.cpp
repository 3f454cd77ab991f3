// Templates: copies with overrides, templates made of templates, references inside a template
// remapped to each copy, and templates that would contain themselves.
#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

// SetUp only writes the template files. A test opens the folder itself, through LoadMain or
// Content::Open, so it can first add files of its own, as the self-containing and deep-chain tests
// do.
class TemplateFiles : public ContentFixture<> {
  protected:
    void SetUp() override {
        // gtest calls just the most derived SetUp, so the base one has to be called by hand,
        // before anything is written through `files`.
        ContentFixture::SetUp();
        // A figure whose root points at its own child and at a template.
        files.Write("templates/Figure.json", R"({
            "transform": {"position": [0, 1, 0], "scale": [2, 2, 2]},
            "components": [{"type": "Probe", "fields": {"count": 1, "label": "figure",
                "target": "Figure/Body/Head", "spawn": "Spark",
                "onFire": [{"target": "Figure/Body", "component": "Probe", "method": "Add", "arg": 5}]}}],
            "children": [{"name": "Body", "components": [{"type": "Probe", "fields": {"other": "Figure"}}],
                          "children": [{"name": "Head"}]}]})");
        // Spark is inactive in its file, which the last test uses to tell that the file's content
        // is back and not just an object of that name.
        files.Write("templates/Spark.json",
                    R"({"active": false, "components": [{"type": "Probe"}]})");
        // A template made of another, with overrides of its own.
        files.Write("templates/BigFigure.json", R"({"template": "Figure",
            "transform": {"scale": [3, 3, 3]},
            "overrides": [{"type": "Probe", "fields": {"label": "big"}},
                          {"path": "Body/Head", "active": false}]})");
    }
    // `objects` is the JSON text of the scene's whole object list, square brackets included. The
    // scene is the only one in the build, so it has index 0.
    bool LoadMain(const std::string& objects) {
        files.WriteBuild({"Main"});
        files.Write("scenes/Main.json", "{\"objects\": " + objects + "}");
        // The && keeps the scene from being loaded when the folder could not be opened.
        bool ok = Content::Open(files.dir()) && Engine::Get().LoadSceneNow(0);
        // Puts the first content error into the test output. A failure that recorded no error
        // shows only in the returned false, so callers wrap this in ASSERT_TRUE.
        if (!ok && !Content::errors().empty()) ADD_FAILURE() << Content::errors().front();
        return ok;
    }
};

// An override without a path goes to the copy's root, one with a path to the child it names,
// counted from that root. Hero uses both kinds and adds a child; Villain changes only its name and
// active flag.
TEST_F(TemplateFiles, ACopyTakesOverridesOfItsRootAndOfFieldsByPath) {
    ASSERT_TRUE(LoadMain(R"([
        {"name": "Anchor"},
        {"template": "Figure", "name": "Hero", "active": true,
         "transform": {"position": [5, 0, 0]},
         "overrides": [{"type": "Probe", "fields": {"count": 9, "target": "Anchor"}},
                       {"path": "Body", "type": "Probe", "fields": {"speed": 4}},
                       {"path": "Body/Head", "active": false}],
         "children": [{"name": "Hat"}]},
        {"template": "Figure", "name": "Villain", "active": false}
    ])"));
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* p = hero->GetComponent<Probe>();
    EXPECT_EQ(p->count, 9);
    EXPECT_EQ(p->label, "figure");  // kept from the template
    // In the template this field pointed at Figure's own Head. The override names a scene object
    // instead, and it wins over the reference remapped to the copy.
    EXPECT_EQ(p->target.get(), GameObject::Find("Anchor"));
    EXPECT_EQ(hero->transform().localPosition, Vector3(5, 0, 0));
    // Overrides work per transform value: Hero gives a position and no scale, so the position
    // becomes (5, 0, 0) and the scale stays (2, 2, 2).
    EXPECT_EQ(hero->transform().localScale, Vector3(2, 2, 2));  // not overridden, kept
    EXPECT_FLOAT_EQ(hero->transform().Find("Body")->gameObject().GetComponent<Probe>()->speed, 4);
    EXPECT_FALSE(hero->transform().Find("Body/Head")->gameObject().activeSelf());
    EXPECT_NE(hero->transform().Find("Hat"), nullptr);

    // Villain is inactive, so it is looked up in the engine's own object list. Entries there are
    // tested for null before their name is read.
    GameObject* villain = Engine::Get().objects().back().get();
    for (const auto& o : Engine::Get().objects())
        if (o && o->name == "Villain") villain = o.get();
    EXPECT_FALSE(villain->activeSelf());
    // A copy that is inactive from the start has not had its Awake yet.
    EXPECT_FALSE(villain->GetComponent<Probe>()->awoken());
    // The template itself is untouched by the overrides of its copies.
    GameObject* figure = Templates::Find("Figure");
    // Hero set this to 9. A 9 here would mean that the copy shares its component with the
    // template.
    EXPECT_EQ(figure->GetComponent<Probe>()->count, 1);
    EXPECT_TRUE(figure->transform().Find("Body/Head")->gameObject().activeSelf());
}

// Two copies of one template in the same scene show that each is remapped to its own children:
// references shared between them would fail for at least one.
TEST_F(TemplateFiles, ReferencesInsideATemplateFollowEachCopy) {
    ASSERT_TRUE(
        LoadMain(R"([{"template": "Figure", "name": "A"}, {"template": "Figure", "name": "B"}])"));
    for (const char* name : {"A", "B"}) {
        GameObject* go = GameObject::Find(name);
        auto* root = go->GetComponent<Probe>();
        auto* body = go->transform().Find("Body")->gameObject().GetComponent<Probe>();
        EXPECT_EQ(root->target.get(), &go->transform().Find("Body/Head")->gameObject()) << name;
        // The file gives the path of an object, "Figure", but the field holds a component: the
        // reference resolves to the Probe on that object.
        EXPECT_EQ(body->other.get(), root) << name;
        // References outside the template stay where they were.
        EXPECT_EQ(root->spawn.get(), Templates::Find("Spark")) << name;
        // So do bindings, which now call the copy's own body.
        root->Fire();
        // The template gives Body's Probe no count, so the 5 is the binding's argument, received
        // once. If both copies still called the same Body, this would not hold for both.
        EXPECT_EQ(body->count, 5) << name;
    }
    // A copy made at run time remaps the same way.
    GameObject* copy = Instantiate(*Templates::Find("Figure"));
    EXPECT_EQ(copy->GetComponent<Probe>()->target.get(),
              &copy->transform().Find("Body/Head")->gameObject());
}

// References pass through two rounds of remapping here, from Figure to BigFigure and from
// BigFigure to Giant, and each result must point inside its own object.
TEST_F(TemplateFiles, ATemplateMadeOfATemplateKeepsItsRemappedReferencesAndOverrides) {
    ASSERT_TRUE(LoadMain(R"([{"template": "BigFigure", "name": "Giant"}])"));
    GameObject* big = Templates::Find("BigFigure");
    ASSERT_NE(big, nullptr);
    // BigFigure is built as a copy of Figure, yet it has to remain a template and carry the name
    // of its own file.
    EXPECT_TRUE(big->isTemplate());
    EXPECT_EQ(big->name, "BigFigure");
    auto* bigProbe = big->GetComponent<Probe>();
    EXPECT_EQ(bigProbe->label, "big");
    EXPECT_EQ(bigProbe->count, 1);
    EXPECT_EQ(bigProbe->target.get(), &big->transform().Find("Body/Head")->gameObject());
    // The scale comes from BigFigure's file and the position from Figure's.
    EXPECT_EQ(big->transform().localScale, Vector3(3, 3, 3));
    EXPECT_EQ(big->transform().localPosition, Vector3(0, 1, 0));

    GameObject* giant = GameObject::Find("Giant");
    ASSERT_NE(giant, nullptr);
    EXPECT_EQ(giant->GetComponent<Probe>()->label, "big");
    // Giant has no overrides in the scene. Its Head is inactive because BigFigure's override
    // travels on with the copy.
    EXPECT_FALSE(giant->transform().Find("Body/Head")->gameObject().activeSelf());
    EXPECT_EQ(giant->transform().Find("Body")->gameObject().GetComponent<Probe>()->other.get(),
              giant->GetComponent<Probe>());
    // Figure's own file was read once, for both.
    EXPECT_EQ(Templates::Find("Figure")->GetComponent<Probe>()->label, "figure");
}

// Loop has a child made from Knot, and Knot is a copy of Loop, which is still being read at that
// point.
TEST_F(TemplateFiles, ATemplateThatContainsItselfIsAnError) {
    files.Write("templates/Loop.json", R"({"children": [{"template": "Knot"}]})");
    files.Write("templates/Knot.json", R"({"template": "Loop"})");
    files.WriteBuild({"Main"});
    files.Write("scenes/Main.json", R"({"objects": [{"template": "Loop"}]})");
    // Opening the folder succeeds even with these templates in it; the fault comes up when the
    // scene asks for Loop.
    ASSERT_TRUE(Content::Open(files.dir()));
    EXPECT_FALSE(Engine::Get().LoadSceneNow(0));
    // The innermost failure comes first: Knot meets Loop again, then Loop fails because of Knot,
    // then the scene because of Loop.
    EXPECT_EQ(Content::errors(),
              (std::vector<std::string>{
                  "templates/Knot.json: template: template \"Loop\" contains itself",
                  "templates/Loop.json: children[0].template: template \"Knot\" has errors",
                  "scenes/Main.json: objects[0].template: template \"Loop\" has errors",
              }));
}

// A chain of copies of copies ends at a set depth with an error, not deep in the stack.
TEST_F(TemplateFiles, CopiesOfCopiesStopAtTheirDepthLimit) {
    // T0 copies T1, T1 copies T2, and so on up to T1999, which copies T2000.
    const int chain = 2000;
    for (int i = 0; i < chain; ++i)
        files.Write("templates/T" + std::to_string(i) + ".json",
                    "{\"template\": \"T" + std::to_string(i + 1) + "\"}");
    // The last template is a plain object, so the chain does end and its length is the only thing
    // wrong with it.
    files.Write("templates/T" + std::to_string(chain) + ".json", "{}");
    files.WriteBuild({"Main"});
    files.Write("scenes/Main.json", R"({"objects": [{"template": "T0"}]})");
    ASSERT_TRUE(Content::Open(files.dir()));
    EXPECT_FALSE(Engine::Get().LoadSceneNow(0));
    ASSERT_FALSE(Content::errors().empty());
    // T0 to T31 make up the 32 allowed levels, so T32 is the first one refused. The failure then
    // passes back up the chain, which puts the scene's own error last.
    EXPECT_EQ(Content::errors().front(),
              "templates/T32.json: templates are copies of copies more than 32 deep");
    EXPECT_EQ(Content::errors().back(),
              "scenes/Main.json: objects[0].template: template \"T0\" has errors");
}

TEST_F(TemplateFiles, TemplatesComeBackAfterTheEngineDropsThem) {
    // The scene is empty, so Spark has to be found without any scene object that uses it.
    ASSERT_TRUE(LoadMain(R"([])"));
    GameObject* first = Templates::Find("Spark");
    ASSERT_NE(first, nullptr);
    // `first` must not be used after this, since the reset drops the object it points to.
    Engine::Get().Reset();
    GameObject* second = Templates::Find("Spark");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isTemplate());
    EXPECT_FALSE(second->activeSelf());
}

}  // namespace
}  // namespace ph::test
