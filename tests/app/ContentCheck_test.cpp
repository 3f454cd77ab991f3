// `pairhop --check-content`: the game's own content passes (every scene and template loads, and a
// scene's first frame logs no warning: a level longer than its HUD, a reference left out of the
// level template); a folder with a broken scene and a broken template fails, naming each file and
// JSON path, while the good scenes still pass; a level whose session has more random-colour figures
// than boardcheck proves in every draw is refused.
#include "app/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

// What the game's own content may ask is checked when it loads, each fault named with its file and
// JSON path: a level needs a session, a session's camera size is 0 (keep) or a size a camera
// can have, cells and floor tiles lie a sane distance apart, a floor is no larger than a board.
TEST_F(ContentCheck, TheGamesLimitsAreContentErrors) {
    const std::string rows100 = [] {
        std::string r;
        for (int i = 0; i < 101; ++i)
            r += (i ? ",\"." : "\".") + std::string("\"");
        return r;
    }();
    struct Case {
        std::string objects;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"({"components": [{"type": "LevelManager", "fields": {"sessionDics": []}}]})",
         "objects[0].components[0].fields.sessionDics: a level needs at least one session"},
        {R"({"name": "S"}, {"components": [{"type": "LevelManager", "fields": {"sessionDics": [
             {"session": "S", "camSize": -1e30}]}}]})",
         "objects[1].components[0].fields.sessionDics[0].camSize: -1e+30 is not a camera size "
         "(0 keeps the size, else 0.1 to 10000)"},
        {R"({"name": "S"}, {"components": [{"type": "LevelManager", "fields": {"sessionDics": [
             {"session": "S", "camSize": 0.01}]}}]})",
         "objects[1].components[0].fields.sessionDics[0].camSize: 0.01 is not a camera size "
         "(0 keeps the size, else 0.1 to 10000)"},
        {R"({"generate": "board", "params": {"rows": ["R R"], "spacing": 1e38}})",
         "objects[0].params.spacing: expected a distance above 0 and at most 100"},
        {R"({"generate": "passengerFloor", "params": {"rows": [". ."], "width": 1e38}})",
         "objects[0].params.width: expected a distance above 0 and at most 100"},
        {R"({"generate": "passengerFloor", "params": {"rows": [)" + rows100 + R"(]}})",
         "objects[0].params: a floor has at most 100 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ScratchContent files;
        files.WriteBuild({"Boot", "Bad"});
        files.Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
        files.Write("scenes/Bad.json", R"({"objects": [)" + c.objects + "]}");
        std::ostringstream out, err;
        EXPECT_FALSE(CheckContent(files.dir(), out, err));
        EXPECT_NE(err.str().find("scenes/Bad.json: " + c.error + "\n"), std::string::npos)
            << err.str();
    }
}

// A font names a file among the font folders: a file that is not there, or a path that leaves
// them, is an error of the asset file.
TEST_F(ContentCheck, AFontFileMustBeThere) {
    struct Case {
        const char* file;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"NoSuchFont.ttf", "font.F.file: no font file \"NoSuchFont.ttf\" in the font folders"},
        {"../../../etc/passwd",
         "font.F.file: \"../../../etc/passwd\" is not a file name inside the font folders"},
        {"/etc/passwd", "font.F.file: \"/etc/passwd\" is not a file name inside the font folders"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchContent files;
        files.WriteBuild({"Boot"});
        files.Write("scenes/Boot.json", R"({"objects": []})");
        files.Write("fonts.json", std::string(R"({"font": {"F": {"file": ")") + c.file + R"("}}})");
        std::ostringstream out, err;
        EXPECT_FALSE(CheckContent(files.dir(), out, err));
        EXPECT_NE(err.str().find("fonts.json: " + c.error + "\n"), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace ph::test
