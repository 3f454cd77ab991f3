#include "platform/prefs/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/prefs/TestDir.h"

namespace ph {
namespace {

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    TestDir dir;
    const std::string path = dir.file("prefs.json");
    TestDir::Write(path, "old");
    ASSERT_TRUE(WriteFileAtomically(path, "new contents").ok);
    EXPECT_EQ(TestDir::Read(path), "new contents");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST(AtomicFile, AFailedRenameRemovesTheTemporaryAndKeepsTheTarget) {
    TestDir dir;
    // A folder where the file should be: the temporary is written, the rename over it fails.
    const std::string path = dir.file("prefs.json");
    // The folder is given a child so the last check can tell an untouched target from one that was
    // removed and made again.
    std::filesystem::create_directories(path + "/inside");
    PrefsResult r = WriteFileAtomically(path, "data");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "could not rename '" + TemporaryPathFor(path) + "' to '" + path +
                           "': Is a directory");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

// A link planted where the temporary file goes is replaced, never written through: the file it
// points at keeps its bytes.
TEST(AtomicFile, ALinkInPlaceOfTheTemporaryIsNotFollowed) {
    TestDir dir;
    const std::string path = dir.file("prefs.json");
    const std::string victim = dir.file("victim.txt");
    TestDir::Write(victim, "someone else's file");
    std::filesystem::create_symlink(victim, TemporaryPathFor(path));
    ASSERT_TRUE(WriteFileAtomically(path, "new contents").ok);
    EXPECT_EQ(TestDir::Read(path), "new contents");
    EXPECT_EQ(TestDir::Read(victim), "someone else's file");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(TemporaryPathFor(path))));
}

}  // namespace
}  // namespace ph
