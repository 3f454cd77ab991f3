#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/prefs/PrefsFormat.h"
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
    std::filesystem::create_directories(path + "/inside");
    PrefsResult r = WriteFileAtomically(path, "data");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "could not rename '" + TemporaryPathFor(path) + "' to '" + path +
                           "': Is a directory");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

// Two stores of very different sizes, so that any mix of old and new bytes would show.
PrefsMap SmallStore() {
    return {{"Sound", int32_t{1}}, {"walkingSpeed", 1.5f}};
}
PrefsMap LargeStore() {
    PrefsMap m;
    for (int i = 0; i < 400; ++i) {
        m["key" + std::to_string(i)] = std::string(200, static_cast<char>('a' + i % 26));
        m["int" + std::to_string(i)] = int32_t{i * 7919};
    }
    return m;
}

// The child saves the two files in turn for as long as it lives and sends a byte after each
// save, so the parent can time one save and aim its kills across the whole loop. The texts are
// encoded up front so that nearly all of the loop is spent in the write itself.
[[noreturn]] void SaveForever(const std::string& path, int tickFd) {
    ::fcntl(tickFd, F_SETFL, O_NONBLOCK);  // a full pipe must not stall the saves
    const std::string texts[2] = {EncodePrefs(SmallStore()), EncodePrefs(LargeStore())};
    for (long n = 0;; ++n) {
        if (!WriteFileAtomically(path, texts[n % 2]).ok) ::_exit(3);
        char byte = 1;
        (void)!::write(tickFd, &byte, 1);
    }
}

TEST(AtomicFileCrash, AKilledWriterNeverLeavesATornFile) {
    TestDir dir;
    const std::string path = dir.file("prefs.json");
    ASSERT_TRUE(WriteFileAtomically(path, EncodePrefs(SmallStore())).ok);
    const PrefsMap small = SmallStore(), large = LargeStore();

    std::mt19937 rng(20240611);
    int sawSmall = 0, sawLarge = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ticks[2];
        ASSERT_EQ(::pipe(ticks), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ticks[0]);
            SaveForever(path, ticks[1]);
        }
        ::close(ticks[1]);

        // Time one save cycle, then kill at a random moment within the next two.
        char byte = 0;
        ssize_t first = ::read(ticks[0], &byte, 1);
        auto start = std::chrono::steady_clock::now();
        ssize_t second = ::read(ticks[0], &byte, 1);
        auto cycle = std::chrono::steady_clock::now() - start;
        std::uniform_int_distribution<int64_t> at(0, 2 * cycle.count());
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(at(rng)));
        ::kill(child, SIGKILL);
        ::close(ticks[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(first == 1 && second == 1) << "the writer stopped early, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        PrefsMap back;
        PrefsResult r = DecodePrefs(TestDir::Read(path), back);
        ASSERT_TRUE(r.ok) << r.error;
        if (back == small)
            ++sawSmall;
        else if (back == large)
            ++sawLarge;
        else
            FAIL() << "the file holds neither store (" << back.size() << " values)";
    }
    // Both contents showing up proves the kills landed all over the save loop.
    EXPECT_GT(sawSmall, 0);
    EXPECT_GT(sawLarge, 0);
}

}  // namespace
}  // namespace ph
