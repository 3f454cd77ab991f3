#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsFormat.h"
#include "tests/platform/prefs/TestDir.h"

namespace ph {
namespace {

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Values and the log outlive a test object, so both are reset here; several tests count
        // log lines or rely on no folder being open.
        Prefs::Close();
        Log::Clear();
    }
    void TearDown() override { Prefs::Close(); }

    // Saves, forgets everything in memory and loads the file again.
    void Reload() {
        // The order matters: Open replaces what is in memory with what the file holds, so unsaved
        // changes have to be flushed first.
        PrefsResult saved = Prefs::Flush();
        ASSERT_TRUE(saved.ok) << saved.error;
        PrefsResult opened = Prefs::Open(dir.str());
        ASSERT_TRUE(opened.ok) << opened.error;
    }

    // Each test gets its own fixture object and so its own folder. It is destroyed after TearDown,
    // when the store has already been closed.
    TestDir dir;
};

TEST_F(PrefsTest, EachKindSurvivesASaveAndLoad) {
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("Sound", 1);
    Prefs::SetInt("min", INT32_MIN);
    Prefs::SetInt("max", INT32_MAX);
    Prefs::SetFloat("walkingSpeed", 0.1f);
    Prefs::SetFloat("negZero", -0.0f);
    // This number is far beyond int32_t and is held as text; it must come back as the same digits.
    Prefs::SetString("Tollek.Common.LivesRecoveryTime", "638400000000000000");
    Prefs::SetString("unicode", "\xe2\x88\x9e lives");
    Prefs::SetString("empty", "");
    Reload();

    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(Prefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT32_MAX);
    EXPECT_EQ(Prefs::GetFloat("walkingSpeed"), 0.1f);
    // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("negZero")));
    EXPECT_EQ(Prefs::GetString("Tollek.Common.LivesRecoveryTime"), "638400000000000000");
    EXPECT_EQ(Prefs::GetString("unicode"), "\xe2\x88\x9e lives");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsGiveTheDefault) {
    // No folder is opened here, so the lookups are answered from memory alone.
    Prefs::SetInt("n", 7);
    EXPECT_EQ(Prefs::GetInt("absent", 5), 5);
    // A getter does not convert: the integer 7 read as a float gives the default 2.5f, not 7.0f.
    // The last check shows that such a read leaves the stored value alone.
    EXPECT_EQ(Prefs::GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("n", "x"), "x");
    EXPECT_EQ(Prefs::GetInt("n", 5), 7);
}

TEST_F(PrefsTest, SettingAnotherKindReplacesTheValue) {
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("k", 3);
    Prefs::SetString("k", "three");
    Reload();
    // A key holds one value of one kind. After the switch to text the integer 3 is gone from the
    // file too, so GetInt falls back to -1.
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "three");
    Prefs::SetFloat("k", 3.5f);
    EXPECT_EQ(Prefs::GetString("k", "gone"), "gone");
    EXPECT_EQ(Prefs::GetFloat("k"), 3.5f);
    EXPECT_EQ(Prefs::values().size(), 1u);
}

TEST_F(PrefsTest, DeletesReachTheFile) {
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("c", 3);
    // Saving and loading first means that "b" is deleted from values that came from disk, not just
    // from ones set moments ago.
    Reload();
    Prefs::DeleteKey("b");
    Prefs::DeleteKey("never there");
    Reload();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    // Emptying the store is a change like any other: the flush writes a file with no values
    // instead of removing the file.
    Prefs::DeleteAll();
    Reload();
    EXPECT_TRUE(Prefs::values().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.file("prefs.json")));
}

TEST_F(PrefsTest, FlushWritesOnlyWhenSomethingChanged) {
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    // Nothing has been set since Open, so Flush succeeds without creating a file.
    EXPECT_TRUE(Prefs::Flush().ok);
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json")));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::dirty());
    ASSERT_TRUE(Prefs::Flush().ok);
    EXPECT_FALSE(Prefs::dirty());
    Prefs::SetInt("a", 1);  // same value: nothing to save
    EXPECT_FALSE(Prefs::dirty());
    Prefs::SetFloat("z", 0.0f);
    ASSERT_TRUE(Prefs::Flush().ok);
    Prefs::SetFloat("z", -0.0f);  // a different float even though it compares equal
    EXPECT_TRUE(Prefs::dirty());
}

// The browser build keeps a copy of the file in the page's storage through this listener, so it
// must see exactly the bytes of every good save, and only those.
TEST_F(PrefsTest, TheSavedListenerGetsEachWrittenFileAndNothingElse) {
    // The listener is handed a string_view, so the bytes are copied into an owned string before
    // they are kept for the checks below.
    std::vector<std::pair<std::string, std::string>> saves;
    Prefs::SetSavedListener([&saves](const std::string& path, std::string_view bytes) {
        saves.emplace_back(path, std::string(bytes));
    });
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("currentMoney", 730);
    ASSERT_TRUE(Prefs::Flush().ok);
    ASSERT_TRUE(Prefs::Flush().ok);  // nothing changed: no write, no call
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].first, dir.file("prefs.json"));
    // Binary mode keeps the stream from changing any bytes, so the comparison is exact.
    std::ifstream file(dir.file("prefs.json"), std::ios::binary);
    EXPECT_EQ(saves[0].second, std::string(std::istreambuf_iterator<char>(file), {}));

    Prefs::SetInt("currentMoney", 740);
    // With the folder gone the pending 740 cannot be written, which forces the failing save.
    std::filesystem::remove_all(dir.str());
    EXPECT_FALSE(Prefs::Flush().ok);  // a failed save is not passed on
    EXPECT_EQ(saves.size(), 1u);
    // The listener refers to the local vector while Prefs lives on after the test, so it has to be
    // taken out before the vector goes away.
    Prefs::SetSavedListener(nullptr);
}

// SetUp has closed the store and no Open follows, which is what makes it memory-only.
TEST_F(PrefsTest, MemoryOnlyStoreWorksButCannotFlush) {
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    PrefsResult r = Prefs::Flush();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "preferences are memory-only: no data directory was opened");
}

TEST_F(PrefsTest, FlushIntoAVanishedFolderFailsAndKeepsTheValues) {
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("lives", 4);
    std::filesystem::remove_all(dir.str());
    PrefsResult r = Prefs::Flush();
    EXPECT_FALSE(r.ok);
    // The message names prefs.json.tmp because a save starts by creating that temporary file, not
    // by opening prefs.json itself.
    EXPECT_EQ(r.error, "could not create temporary file '" + dir.file("prefs.json.tmp") +
                           "': No such file or directory");
    EXPECT_EQ(Prefs::GetInt("lives"), 4);
    // A failed flush must leave the store dirty. Otherwise the next Flush would see nothing to do
    // and the value would be lost.
    EXPECT_TRUE(Prefs::dirty());

    // Once the folder is back the next flush saves what failed before.
    std::filesystem::create_directories(dir.str());
    EXPECT_TRUE(Prefs::Flush().ok);
    // Closing and opening again makes the last check read the value from disk instead of from
    // memory.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    EXPECT_EQ(Prefs::GetInt("lives"), 4);
}

TEST_F(PrefsTest, FlushIntoAReadOnlyFolderFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("a", 1);
    // Read and search rights without write allow the folder to be entered but no file to be
    // created in it. This comes after Open so that only the flush is hit.
    std::filesystem::permissions(
        dir.str(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    PrefsResult r = Prefs::Flush();
    // Write access is given back before the checks, so the folder can be emptied and removed
    // whatever they find.
    std::filesystem::permissions(dir.str(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Permission denied"), std::string::npos) << r.error;
}

TEST_F(PrefsTest, OpenFailsWhenTheFolderCannotBeMade) {
    // A plain file stands where a parent folder is needed, so the folder cannot be made. Unlike a
    // permission bit, this also stops root.
    TestDir::Write(dir.file("plain-file"), "x");
    const std::string bad = dir.file("plain-file") + "/pairhop";
    PrefsResult r = Prefs::Open(bad);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("could not create data folder '" + bad + "'"), std::string::npos)
        << r.error;

    // The game goes on memory-only, and every flush says why.
    Prefs::SetInt("a", 1);
    // The store remembers why Open failed and repeats that text after its own prefix.
    PrefsResult f = Prefs::Flush();
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.error, "preferences are memory-only: " + r.error);
}

TEST_F(PrefsTest, OpenCreatesAMissingFolder) {
    const std::string nested = dir.file("a/b/pairhop");
    ASSERT_TRUE(Prefs::Open(nested).ok);
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Flush().ok);
    EXPECT_EQ(Prefs::filePath(), nested + "/prefs.json");
    EXPECT_TRUE(std::filesystem::exists(Prefs::filePath()));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndLogged) {
    const std::string path = dir.file("prefs.json");
    const std::string head = R"({"format": "pairhop-prefs", "version": 1, "values": {)";
    struct Case {
        std::string text;
        PrefsMap kept;
    };
    // The first four keep nothing: no text, valid JSON of the wrong shape, an entry without a
    // kind, and a number too large for a double. In the last two the good entry before the damage
    // is saved.
    const std::vector<Case> damaged = {
        {"", {}},
        {"[1, 2, 3]", {}},
        {head + R"("a": 5}})", {}},
        {head + R"("a": {"float": 1e400}}})", {}},
        // Cut short, and one bad entry among good ones: the good values survive.
        {head + R"("a": {"int": 1}, "b": {"int")", {{"a", int32_t{1}}}},
        {head + R"("currentMoney": {"int": 900}, "x": {"int": 4294967299}}})",
         {{"currentMoney", int32_t{900}}}},
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i].text);
        TestDir::Write(path, damaged[i].text);
        // The log grows over the rounds, so its length is noted first and this round must add
        // exactly one line.
        size_t from = Log::Lines().size();
        // Damage is not a failure to open: the folder is usable, so ok is true and the trouble
        // shows only in the log and in the file set aside.
        PrefsResult r = Prefs::Open(dir.str());
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Prefs::values(), damaged[i].kept);

        // Earlier rounds took the lower numbers, so each damaged file keeps its own copy.
        const std::string aside = path + ".corrupt-" + std::to_string(i + 1);
        EXPECT_EQ(TestDir::Read(aside), damaged[i].text);
        ASSERT_EQ(Log::Lines().size(), from + 1);
        const Log::Line& line = Log::Lines().back();
        EXPECT_EQ(line.level, Log::Level::Warning);
        EXPECT_NE(line.text.find("'" + path + "'"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("'" + aside + "'"), std::string::npos) << line.text;

        // What was kept is on disk again at once; nothing kept leaves no file.
        EXPECT_FALSE(Prefs::dirty());
        EXPECT_EQ(std::filesystem::exists(path), !damaged[i].kept.empty());
        if (!damaged[i].kept.empty()) {
            // Opening a second time proves that the rewritten file is a good one that holds the
            // same values.
            ASSERT_TRUE(Prefs::Open(dir.str()).ok);
            EXPECT_EQ(Prefs::values(), damaged[i].kept);
            std::filesystem::remove(path);
        }
    }

    // Play goes on: the next save writes a good file.
    Prefs::SetInt("a", 2);
    ASSERT_TRUE(Prefs::Flush().ok);
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    EXPECT_EQ(Prefs::GetInt("a"), 2);
}

// A second game on the same data folder reads the saved values, says why it will not save, and
// leaves the file to the first; once the first is gone the folder is free again.
TEST_F(PrefsTest, ASecondInstanceReadsButNeverWrites) {
    Prefs::Open(dir.str());
    Prefs::SetInt("currentMoney", 500);
    ASSERT_TRUE(Prefs::Flush().ok);
    // The folder has to be released before the fork, or the child could not take it as the first
    // instance.
    Prefs::Close();
    const std::string before = TestDir::Read(dir.file("prefs.json"));

    // Two pipes put the processes in step: the child reports on ready that it has tried to open
    // the folder, and waits on quit until the parent has finished its checks.
    int ready[2], quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {  // the first instance holds the folder until told to quit
        // The child leaves through _exit, which skips destructors and exit handlers, so it neither
        // deletes the shared test folder nor runs on into the other tests.
        bool opened = Prefs::Open(dir.str()).ok;
        char byte = opened ? 1 : 0;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(quit[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has reported. Without this wait the parent might open the folder
    // first and the roles would be swapped.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1) << "the first instance could not open the folder";

    PrefsResult r = Prefs::Open(dir.str());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(
        r.error.find("another instance of the game is using the data folder '" + dir.str() + "'"),
        std::string::npos)
        << r.error;
    // Open has failed as far as saving goes, yet the values of the file were loaded.
    EXPECT_EQ(Prefs::GetInt("currentMoney"), 500);
    // Changes the value in memory only; the byte comparison below shows that the file still holds
    // what the first instance left.
    Prefs::SetInt("currentMoney", 1);
    PrefsResult flushed = Prefs::Flush();
    EXPECT_FALSE(flushed.ok);
    EXPECT_NE(flushed.error.find("another instance"), std::string::npos) << flushed.error;
    EXPECT_EQ(TestDir::Read(dir.file("prefs.json")), before);

    (void)!::write(quit[1], &byte, 1);
    int status = 0;
    // The child must have ended before the folder is opened again, since it holds the folder for
    // as long as it runs.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(Prefs::Open(dir.str()).ok);
    for (int fd : {ready[0], ready[1], quit[0], quit[1]})
        ::close(fd);
}

// What Open says of `folder`, from a child process so that an Open which blocks or reads without
// end fails the test instead of hanging it: nothing when it had not returned after ten seconds.
std::optional<std::string> OpenInChild(const std::string& folder) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    pid_t child = ::fork();
    if (child == 0) {
        PrefsResult r = Prefs::Open(folder);
        const std::string said = r.ok ? "ok" : r.error;
        (void)!::write(out[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string said;
    pollfd wait{out[0], POLLIN, 0};
    bool returned = true;
    for (;;) {
        if (::poll(&wait, 1, 10000) != 1) {
            returned = false;
            break;
        }
        char buffer[512];
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the child is done
        said.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    if (!returned) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!returned) return std::nullopt;
    return said;
}

// Something that is not a plain file where the preferences should be (a pipe that blocks, a
// device that never ends, a folder) or a file larger than a store can be: Open refuses it at once
// with the reason, leaves it as it is, and the store stays memory-only.
TEST_F(PrefsTest, WhatIsNotAPlainFileOfAStoreIsRefused) {
    const std::string path = dir.file("prefs.json");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "is not a regular file"},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); },
         "is not a regular file"},
        {"a folder", [&] { std::filesystem::create_directory(path); }, "is not a regular file"},
        {"a file too large",
         [&] {
             std::ofstream big(path, std::ios::binary);
             big << std::string(kMaxPrefsFileBytes + 1, ' ');
         },
         "is " + std::to_string(kMaxPrefsFileBytes + 1) + " bytes, more than the"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        std::optional<std::string> said = OpenInChild(dir.str());
        ASSERT_TRUE(said) << "Open did not return";
        EXPECT_NE(said->find("'" + path + "' " + c.said), std::string::npos) << *said;

        EXPECT_FALSE(Prefs::Open(dir.str()).ok);
        EXPECT_FALSE(Prefs::Flush().ok);
        EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
        std::filesystem::remove_all(path);
    }
}

// The store never writes what it could not read back: a save larger than a file may be fails and
// keeps the file and the values as they were.
TEST_F(PrefsTest, AStoreTooLargeForAFileIsNotSaved) {
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    Prefs::SetInt("currentMoney", 5);
    ASSERT_TRUE(Prefs::Flush().ok);
    const std::string before = TestDir::Read(dir.file("prefs.json"));
    Prefs::SetString("huge", std::string(kMaxPrefsFileBytes, 'x'));
    PrefsResult r = Prefs::Flush();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("more than the"), std::string::npos) << r.error;
    EXPECT_TRUE(Prefs::dirty());
    EXPECT_TRUE(TestDir::Read(dir.file("prefs.json")) == before);  // not printed: 16 MiB
}

// A link planted as the lock file is not followed: its target is never made, and the folder is
// still locked by a plain lock file of its own.
TEST_F(PrefsTest, ALinkAsTheLockFileIsNotFollowed) {
    const std::string target = dir.file("elsewhere/made-by-the-game");
    std::filesystem::create_directory(dir.file("elsewhere"));
    std::filesystem::create_symlink(target, dir.file("prefs.lock"));
    ASSERT_TRUE(Prefs::Open(dir.str()).ok);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file("prefs.lock"))));
    EXPECT_TRUE(Log::Lines().empty());
    std::optional<std::string> second = OpenInChild(dir.str());
    ASSERT_TRUE(second);
    EXPECT_NE(second->find("another instance"), std::string::npos) << *second;
}

TEST_F(PrefsTest, ToJsonListsEveryValueSorted) {
    Prefs::SetString("b", "text");
    Prefs::SetInt("a", 3);
    Prefs::SetFloat("c", 0.5f);
    // The values appear bare, without the kind wrapper of the file format, and in key order
    // although "b" was set first.
    EXPECT_EQ(Prefs::ToJson().dump(), R"({"a":3,"b":"text","c":0.5})");
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::ToJson().dump(), "{}");
}

}  // namespace
}  // namespace ph
