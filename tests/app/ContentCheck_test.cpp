// `pairhop --check-content`: the game's own content passes (every scene and template loads, and a
// scene's first frame logs no warning: a level longer than its HUD, a reference left out of the
// level template); a folder with a broken scene and a broken template fails, naming each file and
// JSON path, while the good scenes still pass; a level whose session has more random-colour figures
// than boardcheck proves in every draw is refused.
#include "app/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {
namespace {

class ContentCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        RegisterAllTypes();
        RegisterTestTypes();
    }
    void TearDown() override {
        Content::Close();
        Engine::Get().Reset();
    }
};

TEST_F(ContentCheck, TheGamesContentLoadsEverySceneAndTemplate) {
    std::ostringstream out, err;
    EXPECT_TRUE(CheckContent(PAIRHOP_CONTENT_DIR, out, err)) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("scenes/Level01.json: ok\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("templates checked: no errors\n"), std::string::npos) << out.str();
}

TEST_F(ContentCheck, EveryFaultIsNamedAndTheGoodScenesStillPass) {
    ScratchContent files;
    files.WriteBuild({"Boot", "Good", "Bad"});
    files.Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
    files.Write("scenes/Good.json", R"({"objects": [{"template": "Fine"}]})");
    files.Write(
        "scenes/Bad.json",
        R"({"objects": [{"components": [{"type": "Probe", "fields": {"count": 1e400}}]}]})");
    files.Write("templates/Fine.json", R"({"components": [{"type": "Probe"}]})");
    files.Write("templates/Unused.json", R"({"components": [{"type": "Nope"}]})");
    std::ostringstream out, err;
    EXPECT_FALSE(CheckContent(files.dir(), out, err));
    EXPECT_EQ(out.str(),
              "scenes/Boot.json: ok\n"
              "scenes/Good.json: ok\n"
              "scenes/Bad.json: has errors\n"
              "templates/Unused.json: has errors\n"
              "3 scenes and 2 templates checked: 2 with errors\n");
    EXPECT_EQ(err.str(),
              "scenes/Bad.json: objects[0].components[0].fields.count: the number 1e400 is too "
              "large (line 1, column 68)\n"
              "templates/Unused.json: components[0].type: unknown component type \"Nope\"\n");
}

TEST_F(ContentCheck, ASessionWithMoreRandomColoursThanAreProvenIsRefused) {
    ScratchContent files;
    std::filesystem::copy(PAIRHOP_CONTENT_DIR, files.dir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    files.Write("scenes/Level02.json", R"({"objects": [
      {"template": "Level", "overrides": [
        {"path": "Levels", "type": "LevelManager", "fields": {"CurrentLevel": 2, "sessionDics": [
          {"session": "Sessions/Fair", "camSize": 5, "isHard": false},
          {"session": "Sessions/Mystery", "camSize": 5, "isHard": false}]}}]},
      {"name": "Sessions", "children": [
        {"name": "Fair", "active": false, "generate": "board", "params": {"rows": ["?R * ?B *"]}},
        {"name": "Mystery", "active": false, "generate": "board",
         "params": {"rows": ["?R * ?B", "?G * ?Y"]}}]}]})");
    std::ostringstream out, err;
    EXPECT_FALSE(CheckContent(files.dir(), out, err));
    EXPECT_EQ(err.str(),
              "Session Mystery has 4 figures of a random colour; a session may have at most 3, so "
              "that every colour draw can be proven\n");
    EXPECT_NE(out.str().find("scenes/Level02.json: has errors\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace ph::test
