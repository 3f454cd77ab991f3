// Games killed at random moments while they save: every file left behind parses and holds one
// whole state a game saved. Some rounds start two games on the same folder, as a player who opens
// the game twice does; only the one holding the folder may write.
//
// PAIRHOP_KILL_ROUNDS sets the number of rounds (300 by default; the long run asks for 1,000).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsFormat.h"
#include "tests/platform/prefs/TestDir.h"

namespace ph {
namespace {

// Two stores of very different sizes per writer, so any mix of old and new bytes, or of two
// writers' bytes, would show.
PrefsMap SmallStore(int writer) {
    return {{"Sound", int32_t{1}}, {"writer", int32_t{writer}}, {"walkingSpeed", 1.5f}};
}
PrefsMap LargeStore(int writer) {
    PrefsMap m = {{"writer", int32_t{writer}}};
    for (int i = 0; i < 400; ++i) {
        m["key" + std::to_string(i)] = std::string(200, static_cast<char>('a' + i % 26));
        m["int" + std::to_string(i)] = int32_t{i * 7919 + writer};
    }
    return m;
}

void Fill(const PrefsMap& values) {
    Prefs::DeleteAll();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int32_t>(&value))
            Prefs::SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            Prefs::SetFloat(key, *f);
        else
            Prefs::SetString(key, std::get<std::string>(value));
    }
}

// A game that saves its two stores in turn through the preference store for as long as it lives,
// sending a byte after each save so the parent can time one save and aim its kills across the
// loop. A game that does not hold the folder keeps trying, as the real one does.
[[noreturn]] void SaveForever(const std::string& folder, int writer, int tickFd) {
    ::fcntl(tickFd, F_SETFL, O_NONBLOCK);  // a full pipe must not stall the saves
    Prefs::Open(folder);
    const PrefsMap stores[2] = {SmallStore(writer), LargeStore(writer)};
    for (long n = 0;; ++n) {
        Fill(stores[n % 2]);
        Prefs::Flush();
        char byte = 1;
        (void)!::write(tickFd, &byte, 1);
    }
}

// Kills test what a dying process leaves, not what a disk keeps through a power cut, so a folder in
// memory serves where there is one and spares every round the disk's syncs.
std::filesystem::path FastFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

int Rounds() {
    const char* env = std::getenv("PAIRHOP_KILL_ROUNDS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 300;
}

TEST(KillDuringSave, EveryFileLeftHoldsOneWholeSavedState) {
    TestDir dir(FastFolder());
    const std::string path = dir.file("prefs.json");
    std::vector<PrefsMap> states;
    for (int writer : {1, 2}) {
        states.push_back(SmallStore(writer));
        states.push_back(LargeStore(writer));
    }
    std::mt19937 rng(20240611);
    int seen[4] = {};
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int writers = round % 3 == 2 ? 2 : 1;
        pid_t children[2] = {-1, -1};
        int ticks[2] = {-1, -1};
        for (int w = 0; w < writers; ++w) {
            int pipeFds[2];
            ASSERT_EQ(::pipe(pipeFds), 0);
            children[w] = ::fork();
            ASSERT_GE(children[w], 0);
            if (children[w] == 0) {
                ::close(pipeFds[0]);
                SaveForever(dir.str(), w + 1, pipeFds[1]);
            }
            ::close(pipeFds[1]);
            ticks[w] = pipeFds[0];
        }

        // Time one save cycle of the first game, then kill at a random moment within the next two.
        char byte = 0;
        ssize_t first = ::read(ticks[0], &byte, 1);
        auto start = std::chrono::steady_clock::now();
        ssize_t second = ::read(ticks[0], &byte, 1);
        auto cycle = std::chrono::steady_clock::now() - start;
        std::uniform_int_distribution<int64_t> at(0, 2 * cycle.count());
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(at(rng)));
        for (int w = 0; w < writers; ++w)
            ::kill(children[w], SIGKILL);
        for (int w = 0; w < writers; ++w) {
            ::close(ticks[w]);
            int status = 0;
            ASSERT_EQ(::waitpid(children[w], &status, 0), children[w]);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        }
        ASSERT_TRUE(first == 1 && second == 1) << "the game stopped saving early";

        PrefsMap back;
        PrefsResult r = DecodePrefs(TestDir::Read(path), back);
        ASSERT_TRUE(r.ok) << r.error;
        auto found = std::find(states.begin(), states.end(), back);
        ASSERT_NE(found, states.end())
            << "the file holds no saved state (" << back.size() << " values)";
        ++seen[found - states.begin()];
    }
    // Both stores of the first game showing up proves the kills landed all over the save loop.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

}  // namespace
}  // namespace ph
