// The executable's command line: a scene argument that names no scene of the build is a wrong
// argument (exit 2), however many digits it has; a testers' scene is in the build only with
// --testers.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace ph
