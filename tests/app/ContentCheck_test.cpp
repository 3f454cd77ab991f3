// `pairhop --check-content`: the game's own content passes (every scene and template loads, and a
// scene's first frame logs no warning: a level longer than its HUD, a reference left out of the
// level template); a folder with a broken scene and a broken template fails, naming each file and
// JSON path, while the good scenes still pass.
#include "app/ContentCheck.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ph::test
