// Where a script's files go: inside the data folder unless the run allows any path. A relative
// path counts from the data folder; a path that leaves it (by "..", from the root, or through a
// link inside it) and a file that is not a picture are refused.
#include "app/ScriptPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace ph {
namespace {

TEST(ScriptPaths, FilesStayInsideTheDataFolder) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("pairhop-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path data = root / "data";
    fs::create_directories(data);
    fs::create_directories(root / "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", data / "link");
    const std::string dataDir = fs::canonical(data).string();

    struct Case {
        std::string asked;
        std::string lands;  // empty: refused
        std::string why;
    };
    const std::vector<Case> cases = {
        {"shot.png", dataDir + "/shot.png", ""},
        {"pictures/shot.PNG", dataDir + "/pictures/shot.PNG", ""},
        {dataDir + "/shot.png", dataDir + "/shot.png", ""},
        {"../outside.png", "", "is outside the data folder"},
        {"pictures/../../outside.png", "", "is outside the data folder"},
        {"/tmp/outside.png", "", "is outside the data folder"},
        {"link/outside.png", "", "is outside the data folder"},
        {"prefs.json", "", "\"prefs.json\" is not a .png file"},
        {".", "", "is not a .png file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        std::string why;
        std::optional<std::string> got = ScriptOutputPath(c.asked, dataDir, false, why);
        if (c.lands.empty()) {
            EXPECT_FALSE(got);
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        } else {
            ASSERT_TRUE(got) << why;
            EXPECT_EQ(*got, c.lands);
        }
    }
    std::string why;
    EXPECT_EQ(ScriptOutputPath("../outside.png", dataDir, true, why), "../outside.png");
    EXPECT_FALSE(ScriptOutputPath("shot.png", "", false, why));
    fs::remove_all(root);
}

}  // namespace
}  // namespace ph
