// The scenes of build.json: numbered ring, hub scenes, testers' scenes; a player's build leaves
// the testers' scenes out of the engine's build (a load that asks for them outright still
// reaches them); and each scene's summary, made once when the content opens, knows the
// component types it holds through template copies, whatever its files say later.
#include "platform/content/SceneSummary.h"

#include <filesystem>

#include "platform/content/Content.h"
#include "platform/core/Scene.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

class SceneSummaryTest : public ContentFixture<> {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        files.Write("build.json", R"({"scenes": ["Boot", "Stage"], "hubScenes": ["Hub"],
                                      "testerScenes": ["Lab"]})");
        files.Write("scenes/Boot.json", R"({"objects": [{"name": "Plain"}]})");
        // The Probe comes from a copy of a template whose root is a copy of another.
        files.Write("templates/Inner.json",
                    R"({"children": [{"name": "Deep", "components": [{"type": "Probe"}]}]})");
        files.Write("templates/Outer.json", R"({"template": "Inner"})");
        files.Write("scenes/Stage.json",
                    R"({"objects": [{"name": "A", "children": [{"template": "Outer"}]}]})");
        files.Write("scenes/Hub.json", R"({"objects": [{"components": [{"type": "Probe"}]}]})");
        files.Write("scenes/Lab.json", R"({"objects": [{"name": "Bench"}]})");
    }
};

TEST_F(SceneSummaryTest, ListsAreNumberedInOrderAndAPlayersBuildLeavesTheTestersSceneOut) {
    for (BuildKind kind : {BuildKind::Player, BuildKind::Testers}) {
        const bool testers = kind == BuildKind::Testers;
        SCOPED_TRACE(testers ? "testers" : "player");
        ASSERT_TRUE(Content::Open(files.dir(), kind));
        const auto& scenes = Content::Scenes();
        ASSERT_EQ(scenes.size(), 4u);
        struct Want {
            const char* name;
            SceneList list;
            bool inBuild;
        };
        const Want want[] = {{"Boot", SceneList::Ring, true},
                             {"Stage", SceneList::Ring, true},
                             {"Hub", SceneList::Hub, true},
                             {"Lab", SceneList::Testers, testers}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(scenes[size_t(i)].name, want[i].name);
            EXPECT_EQ(scenes[size_t(i)].buildIndex, i);
            EXPECT_EQ(scenes[size_t(i)].list, want[i].list) << i;
            EXPECT_EQ(scenes[size_t(i)].inBuild, want[i].inBuild) << i;
        }
        // The ring is what next and previous count; the hub scene loads by number and name.
        EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
        EXPECT_EQ(SceneManager::BuildIndexOf("Hub"), 2);
        EXPECT_EQ(Engine::Get().sceneNames().size(), testers ? 4u : 3u);
        EXPECT_EQ(SceneManager::BuildIndexOf("Lab"), testers ? 3 : -1);
        EXPECT_EQ(Engine::Get().SceneIndexOf("Lab", true), 3);
        EXPECT_EQ(Engine::Get().LoadSceneNow(3), testers);
        EXPECT_TRUE(Engine::Get().LoadSceneNow(3, true));
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Lab");
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
        Content::Close();
    }
}

TEST_F(SceneSummaryTest, ComponentTypesComeFromCopiesAndAreNotReadAgain) {
    files.Write("scenes/Lab.json", "{ this is not JSON");  // its load reports it, not the open
    ASSERT_TRUE(Content::Open(files.dir()));
    auto holds = [](int i) { return Content::SceneAt(i)->Holds("Probe"); };
    EXPECT_FALSE(holds(0));
    EXPECT_TRUE(holds(1));
    EXPECT_TRUE(holds(2));
    EXPECT_TRUE(Content::SceneAt(3)->componentTypes.empty());
    EXPECT_EQ(Content::SceneAt(4), nullptr);
    // Later changes to the files do not reach the summary: it was made once.
    files.Write("scenes/Stage.json", R"({"objects": []})");
    std::filesystem::remove(files.dir() + "/scenes/Hub.json");
    EXPECT_TRUE(holds(1));
    EXPECT_TRUE(holds(2));
}

TEST_F(SceneSummaryTest, ATemplateThatCopiesItselfEndsTheWalk) {
    files.Write("templates/Loop.json",
                R"({"components": [{"type": "Probe"}], "children": [{"template": "Loop"}]})");
    files.Write("scenes/Boot.json", R"({"objects": [{"template": "Loop"}]})");
    ASSERT_TRUE(Content::Open(files.dir()));
    EXPECT_TRUE(Content::SceneAt(0)->Holds("Probe"));
}

}  // namespace
}  // namespace ph::test
