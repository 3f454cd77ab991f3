// The executable's command line: a scene argument that names no scene of the build is a wrong
// argument (exit 2), however many digits it has; a testers' scene is in the build only with
// --testers. A player's program plays, and takes none of the testers' tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppMain.h"

namespace ph {
namespace {

TEST(CommandLine, ASceneNotInTheBuildExitsWithTwo) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("pairhop-cli-" + std::to_string(::getpid())))
            .string();
    for (const char* scene :
         {"99999999999", "99999999999999999999999", "99", "Nowhere", "CreativeHand", "28"}) {
        SCOPED_TRACE(scene);
        const char* argv[] = {"pairhop",    "--headless", "--scene",  scene,
                              "--data-dir", data.c_str(), "--frames", "1"};
        EXPECT_EQ(AppMain(8, argv), 2);
    }
    const char* testers[] = {"pairhop",    "--headless", "--testers", "--scene", "CreativeHand",
                             "--data-dir", data.c_str(), "--frames",  "1"};
    EXPECT_EQ(AppMain(9, testers), 0);
    std::filesystem::remove_all(data);
}

// --script names a file: a folder, or something that never ends, is a wrong argument (exit 2)
// instead of a script that runs nothing and passes.
TEST(CommandLine, AScriptThatIsNotAFileExitsWithTwo) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("pairhop-cli-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(data);
    for (const std::string& script : {data, data + "/missing.scn", std::string("/dev/zero")}) {
        SCOPED_TRACE(script);
        const char* argv[] = {"pairhop",      "--headless", "--script",
                              script.c_str(), "--data-dir", data.c_str()};
        EXPECT_EQ(AppMain(6, argv), 2);
    }
    std::filesystem::remove_all(data);
}

// The browser page is a player's program: it plays the game, and every option that asks for a
// testers' tool is a wrong one (exit 2), before anything is opened or run.
TEST(CommandLine, APlayersProgramPlaysButHasNoTestersTools) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("pairhop-cli-" + std::to_string(::getpid())))
            .string();
    const char* play[] = {"pairhop", "--headless", "--data-dir", data.c_str(), "--frames", "1"};
    EXPECT_EQ(PlayerMain(6, play, nullptr), 0);
    const std::string script = data + "/frame.scn";
    std::filesystem::create_directories(data);
    std::ofstream(script) << "frames 1\n";
    for (std::vector<const char*> tool : {std::vector<const char*>{"--script", script.c_str()},
                                          {"--autoplay"},
                                          {"--check-content"},
                                          {"--testers", "--scene", "CreativeHand"}}) {
        SCOPED_TRACE(tool[0]);
        std::vector<const char*> argv = {"pairhop", "--headless", "--data-dir", data.c_str()};
        argv.insert(argv.end(), tool.begin(), tool.end());
        EXPECT_EQ(PlayerMain(int(argv.size()), argv.data(), nullptr), 2);
    }
    // The same script is a good one for the executable.
    const char* run[] = {"pairhop",    "--headless", "--data-dir",
                         data.c_str(), "--script",   script.c_str()};
    EXPECT_EQ(AppMain(6, run), 0);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace ph
