// The scenario runner: results and messages, the language's commands, and its extension points.
#include "app/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/RegisterAllTypes.h"
#include "app/ScenarioExtensions.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/DateTime.h"
#include "platform/services/LocalClock.h"
#include "platform/services/TimeSpan.h"
#include "tests/platform/content/ContentTestSupport.h"

namespace ph::test {

// Keeps its object across scene loads, as the boot scene's managers do.
class Keeper : public Component {
    PH_COMPONENT(Keeper)
  public:
    // Each Awake adds one, so a copy that was woken a second time would show 2. A second Keeper
    // made by another load of the boot scene would have its own count of 1, which is why the test
    // that uses this also counts the Keepers.
    int awakes = 0;
    // Never assigned, and left out of fields(), so no script can set it: Follow() goes through a
    // null reference each time it is called.
    Ref<GameObject> nowhere;
    template <class V>
    void fields(V& v) {
        v("awakes", awakes);
    }
    template <class M>
    static void methods(M& m) {
        m("Follow", &Keeper::Follow);
    }
    // Game code that goes through a reference to nothing.
    void Follow() { nowhere->SetActive(false); }
    void Awake() override {
        ++awakes;
        // Moves the object out of the scene that is being replaced and into kPersistentScene, so
        // `load Main` after Boot leaves it alive.
        DontDestroyOnLoad(gameObject());
    }
};
PH_DEFINE_COMPONENT(Keeper)

namespace {

class ScenarioRun : public ::testing::Test {
  protected:
    // The engine, log, preferences and type registry are shared by the whole process, so what an
    // earlier test left in them is cleared before this one's types and files are set up. Types
    // must be registered before a scene that names them loads, and the files must be written
    // before the content folder is opened.
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        Prefs::Close();
        RegisterAllTypes();
        RegisterTestTypes();
        TypeRegistry::Register<Keeper>();
        // The order is the build order: Boot is scene 0 and Main is scene 1, which `load 1` and
        // the message "scene 1 (Main) did not load" depend on.
        files.WriteBuild({"Boot", "Main"});
        files.Write("scenes/Boot.json",
                    R"({"objects": [{"name": "Keep", "components": [{"type": "Keeper"}]}]})");
        // Board and its child both carry a Probe, but Cell 1 is inactive. A bare `Probe` therefore
        // means Board's, and a digest sees three objects: Keep, Board and Counter.
        files.Write("scenes/Main.json", R"({"objects": [
            {"name": "Board", "components": [{"type": "Probe", "fields": {"numbers": [1, 2, 3]}}],
             "children": [{"name": "Cell 1", "active": false,
                           "transform": {"position": [1, 0, 2], "scale": [2, 2, 2]},
                           "components": [{"type": "Probe", "fields": {"label": "inner"}}]}]},
            {"name": "Counter", "components": [{"type": "DemoCounter"}]}]})");
        ASSERT_TRUE(Content::Open(files.dir()));
    }
    void TearDown() override {
        Content::Close();
        Engine::Get().Reset();
    }
    // Runs a script named `fileName` (files it names are beside it); `pin` is --pin-digests.
    int Run(const std::string& script, const std::string& fileName = "test.scn", bool pin = false) {
        // Emptied on each call, so after several runs in one test the streams hold the text of the
        // last run only.
        out.str("");
        err.str("");
        // The runner is new for each call but the engine is not reset: a second script without a
        // `load` goes on with the objects, touches and preferences the one before it left.
        Scenario s(out, err);
        s.pinDigests = pin;
        return s.Run(script, fileName);
    }
    ScratchContent files;
    // Filled by Run() and read by the tests afterwards: dumps, digests and printed preferences go
    // to out, failures and wrong commands to err.
    std::ostringstream out, err;
};

TEST_F(ScenarioRun, APassingScriptPrintsItsDumps) {
    // Covers what the reader skips (a trailing comment, an empty line) and how values compare: a
    // list as a whole, its `.size`, an enum by its name, and a whole number against a fraction (3
    // < 3.5).
    EXPECT_EQ(Run("load Main   # comment\n"
                  "\n"
                  "set Probe@Board.count 4\n"
                  "call DemoCounter.AddMany 3\n"
                  "expect Probe@Board.count == 4\n"
                  "expect Probe@Board.numbers == [1, 2, 3]\n"
                  "expect Probe@Board.numbers.size >= 3\n"
                  "expect Probe@Board.flavour == Plain\n"
                  "expect DemoCounter.count < 3.5\n"
                  "dump DemoCounter\n"),
              Scenario::kPassed)
        << err.str();
    // The whole output is compared, so this also proves that expectations that hold print nothing.
    // The count of 3 comes from the AddMany call.
    EXPECT_EQ(out.str(),
              "{\"DemoCounter\":{\"count\":3,\"message\":\"Pressed\",\"label\":null,\"enabled\":"
              "true}}\n");
    EXPECT_EQ(err.str(), "");
}

// An expectation that does not hold is reported and the script continues, unlike a wrong command
// or a scene that does not load, which end it. Both failures here are reported, and the result is
// still kFailed at the end.
TEST_F(ScenarioRun, AFailedExpectationNamesTheLineAndGoesOn) {
    EXPECT_EQ(Run("load Main\n"
                  "expect Probe@Board.count == 2\n"
                  "expect-active \"Cell 1\" true\n"
                  "dump DemoCounter\n"),
              Scenario::kFailed);
    EXPECT_EQ(err.str(),
              "test.scn:2: expect Probe@Board.count == 2\n  expected: == 2\n  actual:   0\n"
              "test.scn:3: expect-active \"Cell 1\" true\n  expected: true\n  actual:   false\n");
    EXPECT_NE(out.str(), "");  // the dump after the failures still ran
}

TEST_F(ScenarioRun, GameCodeThatThrewFailsTheScriptWithTheLoggedLine) {
    // The last expectation holds, so the failure can come only from the call: the engine catches
    // and logs the exception, and the runner takes that logged line as a failure of the command
    // that caused it.
    EXPECT_EQ(Run("load Main\ncall Keeper.Follow\nexpect DemoCounter.count == 0\n"),
              Scenario::kFailed);
    EXPECT_NE(err.str().find("test.scn:2: call Keeper.Follow\n  game code threw: Exception in "
                             "Keeper.Follow on 'Keep'"),
              std::string::npos)
        << err.str();
}

TEST_F(ScenarioRun, TheDigestSeesEveryActiveObjectAndChangesWithAnyField) {
    // Two digests of the same scene with one field changed between them. Only the first is `full`,
    // so the object listing checked below comes from the world before the change.
    EXPECT_EQ(Run("load Main\ndigest full\nset Probe@Board.speed 2\ndigest\n"), Scenario::kPassed)
        << err.str();
    std::string text = out.str();
    EXPECT_NE(text.find("Keep\n  Transform "), std::string::npos) << text;
    EXPECT_NE(text.find("Board\n  Transform "), std::string::npos) << text;
    EXPECT_EQ(text.find("Cell 1"), std::string::npos) << "inactive objects are left out";
    EXPECT_NE(text.find("\"enabled\":true"), std::string::npos);
    // Finds the two digest lines; the search for the second starts one character further on, or it
    // would find the first again.
    size_t first = text.find("digest "), second = text.find("digest ", first + 1);
    ASSERT_NE(second, std::string::npos) << text;
    // The 24 characters include the 7 of "digest ", which are the same in both, so the difference
    // must lie in the 17 after them.
    EXPECT_NE(text.substr(first, 24), text.substr(second, 24));
    // Keep from the boot scene, Board and Counter; the inactive Cell 1 is not counted.
    EXPECT_NE(text.find("(3 objects)"), std::string::npos) << text;
}

TEST_F(ScenarioRun, ExpectDigestComparesWithThePinnedWorldAndNamesTheFirstDifference) {
    // The script's path lies in the scratch folder because a digest file is looked for beside the
    // script that names it.
    const std::string script = files.dir() + "/pinned.scn";
    const std::string play = "load Main\nexpect-digest pinned.digest\n";
    // A missing digest file is a failed expectation, not a wrong command, and the run does not
    // create the file: only pinDigests writes one.
    EXPECT_EQ(Run(play, script), Scenario::kFailed) << "nothing pinned yet";
    EXPECT_NE(err.str().find("no such file"), std::string::npos) << err.str();

    EXPECT_EQ(Run(play, script, /*pin*/ true), Scenario::kPassed) << err.str();
    EXPECT_NE(out.str().find("pinned pinned.digest: digest "), std::string::npos) << out.str();
    // The same script run again, with the engine not reset in between, must give exactly the
    // pinned world.
    EXPECT_EQ(Run(play, script), Scenario::kPassed) << err.str();

    EXPECT_EQ(Run("load Main\nset Probe@Board.speed 2\nexpect-digest pinned.digest\n", script),
              Scenario::kFailed);
    EXPECT_NE(err.str().find("pinned.scn:3: expect-digest pinned.digest\n"), std::string::npos)
        << err.str();
    // The report goes down to object, component and field, with both values; 1.0 is the speed
    // Probe has when the scene sets none.
    EXPECT_NE(err.str().find("first difference: Board: Probe.speed: pinned 1.0, now 2.0\n"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("scripts/pin-digest"), std::string::npos) << err.str();
}

TEST_F(ScenarioRun, AWrongCommandStopsWithTwo) {
    // Messages come in two forms. A line that is not UTF-8, or whose command is unknown, gets a
    // single line of explanation. A known command with an argument it cannot take has its line
    // repeated, followed by "wrong command:" and the reason. Both are compared in full, so a
    // change of wording in the runner has to be made here too.
    struct Case {
        // Several scripts sit just past a limit. Insets of 500 and 400 add up to 900 on a screen
        // 844 high; 216000 frames are 3600 seconds at 60 frames each; 1e39 is above the largest
        // float, about 3.4e38; and the bytes ED A0 80 would encode a surrogate, which UTF-8 does
        // not allow.
        const char* script;
        const char* message;
    } cases[] = {
        {"dump DemoCounter\nfrobnicate 3\n",
         "test.scn:2: unknown command `frobnicate` (see --help)\n"},
        {"frames many\n",
         "test.scn:1: frames many\n  wrong command: expected a number of frames, got \"many\"\n"},
        {"expect Nope.count == 1\n",
         "test.scn:1: expect Nope.count == 1\n  wrong command: unknown component type \"Nope\"\n"},
        {"load Main\nexpect Probe@Board.cuont == 1\n",
         "test.scn:2: expect Probe@Board.cuont == 1\n  wrong command: Probe has no field \"cuont\" "
         "(fields: count, "
         "speed, label, flavour, offset, numbers, target, other, spawn, token, onFire)\n"},
        {"expect-count Probe ~ 1\n",
         "test.scn:1: expect-count Probe ~ 1\n  wrong command: expected one of == != < <= > >=, "
         "got \"~\"\n"},
        {"clock 5m\n",
         "test.scn:1: clock 5m\n  wrong command: expected <+|-><n><s|m|h|d> such as +90m, got "
         "\"5m\"\n"},
        {"call DemoCounter.AddMany\n",
         "test.scn:1: call DemoCounter.AddMany\n  wrong command: AddMany takes int\n"},
        {"family Cubeman set=2\n",
         "test.scn:1: family Cubeman set=2\n  wrong command: set= picks a set of the "
         "VariousObjects family only\n"},
        {"family VariousObjects set=4\n",
         "test.scn:1: family VariousObjects set=4\n  wrong command: the objects family has sets "
         "1, 2 and 3, not \"4\"\n"},
        {"load Main\nset Probe@Board.speed fast\n",
         "test.scn:2: set Probe@Board.speed fast\n  wrong command: speed: expected a number, found "
         "a string\n"},
        {"screen 1080 0\n",
         "test.scn:1: screen 1080 0\n  wrong command: expected a size in pixels from 1 to 16384, "
         "got \"0\"\n"},
        {"screen 390 844 notch=44\n",
         "test.scn:1: screen 390 844 notch=44\n  wrong command: expected safe-top=, safe-bottom=, "
         "safe-left= or safe-right= and a size in pixels, got \"notch=44\"\n"},
        {"screen 390 844 safe-top=500 safe-bottom=400\n",
         "test.scn:1: screen 390 844 safe-top=500 safe-bottom=400\n  wrong command: the safe "
         "insets leave nothing of the screen\n"},
        {"expect-visible Board above Counter\n",
         "test.scn:1: expect-visible Board above Counter\n  wrong command: usage: expect-visible "
         "<object> [below <object> | clear-of <object>]\n"},
        {"sdk later\n", "test.scn:1: sdk later\n  wrong command: usage: sdk hold|release\n"},
        {"expect-digest ../prefs.json\n",
         "test.scn:1: expect-digest ../prefs.json\n  wrong command: expect-digest takes a file "
         "name ending in .digest, beside the script, got \"../prefs.json\"\n"},
        {"expect-analytics LevelLost 3\n",
         "test.scn:1: expect-analytics LevelLost 3\n  wrong command: unknown report \"LevelLost\" "
         "(LevelStart, LevelComplete)\n"},
        // Inputs that once aborted the runner or never ended.
        {"load 99999999999999999999\n",
         "test.scn:1: load 99999999999999999999\n  wrong command: scene \"99999999999999999999\" "
         "is "
         "not in the build\n"},
        {"load Nowhere\n",
         "test.scn:1: load Nowhere\n  wrong command: scene \"Nowhere\" is not in the build\n"},
        {"load Main\nset Probe@Board.numbers.99999999999999999999 1\n",
         "test.scn:2: set Probe@Board.numbers.99999999999999999999 1\n  wrong command: cannot set "
         "\"99999999999999999999\": no such entry\n"},
        {"pref-set name string caf\xe9\n", "test.scn:1: the line is not UTF-8 text\n"},
        {"dump DemoCounter\n# \xed\xa0\x80 a surrogate\n",
         "test.scn:2: the line is not UTF-8 text\n"},
        {"seconds 1e12\n",
         "test.scn:1: seconds 1e12\n  wrong command: a number of seconds is 0 to 3600 (an hour of "
         "game time; `clock` moves the local clock)\n"},
        {"frames 2000000000\n",
         "test.scn:1: frames 2000000000\n  wrong command: a number of frames is 0 to 216000 (an "
         "hour of play)\n"},
        {"clock +1e300d\n",
         "test.scn:1: clock +1e300d\n  wrong command: the clock cannot move that far, got "
         "\"+1e300d\"\n"},
        {"pref-set speed float 1e39\n",
         "test.scn:1: pref-set speed float 1e39\n  wrong command: expected a number within the "
         "range of a float, got \"1e39\"\n"},
        {"call DemoCounter.AddMany 1.5e10\n",
         "test.scn:1: call DemoCounter.AddMany 1.5e10\n  wrong command: AddMany takes int, not "
         "1.5e10\n"},
        {"call DemoCounter.AddMany 2.5\n",
         "test.scn:1: call DemoCounter.AddMany 2.5\n  wrong command: AddMany takes int, not 2.5\n"},
        {"call DemoCounter.AddMany 99999999999\n",
         "test.scn:1: call DemoCounter.AddMany 99999999999\n  wrong command: 99999999999 is out of "
         "range for an argument (a 32-bit integer)\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), Scenario::kWrong) << c.script;
        EXPECT_EQ(err.str(), c.message);
        // The first case has a good `dump` before its unknown command, and even that must print
        // nothing.
        EXPECT_EQ(out.str(), "") << "nothing runs before or after a wrong command: " << c.script;
    }
}

// A value nested deeper than content may be (100) is a wrong command, in every command that reads
// one: the runner walks values recursively, and 100,000 levels once took it down.
TEST_F(ScenarioRun, AValueNestedTooDeepIsAWrongCommand) {
    // 100,000 lists inside one another, far beyond the limit; the test passes only if the reader
    // gives up on the depth without recursing through all of it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Exactly the deepest value allowed, so together with the one above it shows that the limit is
    // 100 itself and not one less.
    const std::string limit = std::string(100, '[') + std::string(100, ']');
    for (const char* command :
         {"expect Probe@Board.numbers == ", "expect-pref Level == ", "set Probe@Board.numbers "}) {
        SCOPED_TRACE(command);
        // The preference is set first so that `expect-pref Level` has a key to compare and reaches
        // its value in the same way as the other commands.
        EXPECT_EQ(Run("load Main\npref-set Level int 3\n" + (command + deep) + "\n"),
                  Scenario::kWrong);
        EXPECT_NE(err.str().find("wrong command: a value nests lists and objects at most 100 deep"),
                  std::string::npos)
            << err.str().substr(0, 300);
        // The result is not checked: a list nested 100 deep is no value for `numbers` and does not
        // equal it, so the command may well fail, but not because of its depth.
        Run("load Main\npref-set Level int 3\n" + (command + limit) + "\n");
        EXPECT_EQ(err.str().find("nests lists and objects"), std::string::npos) << err.str();
    }
}

// A script saved with a UTF-8 byte-order mark (as some editors write) reads as the same script.
TEST_F(ScenarioRun, AByteOrderMarkAtTheStartIsNoCommand) {
    EXPECT_EQ(Run("\xEF\xBB\xBFload Main\nexpect Probe@Board.count == 0\n"), Scenario::kPassed)
        << err.str();
    // On a later line the mark is part of the command's first word, which then names no command.
    EXPECT_EQ(Run("load Main\n\xEF\xBB\xBFload Main\n"), Scenario::kWrong);  // only at the start
}

// The runner's view of the store lists every key in order, also for a store of hundreds of
// thousands of keys (each key used to be looked up in all the keys before it), and expect-pref
// finds one key without it.
TEST_F(ScenarioRun, TheViewOfALargeStoreListsEveryKey) {
    constexpr int kKeys = 300000;
    // Counting from 1000000 gives every key seven digits, so the order of the text is also the
    // order of the numbers: k1000000 comes first and k1299999, with the value 299999, last.
    for (int i = 0; i < kKeys; ++i)
        Prefs::SetInt("k" + std::to_string(1000000 + i), i);
    ASSERT_EQ(Run("prefs\nexpect-pref k1299999 == 299999\n"), Scenario::kPassed) << err.str();
    const std::string printed = out.str();
    // rfind with position 0 looks only at the very start, so this is a "starts with" check that
    // does not search the megabytes of text after it.
    EXPECT_EQ(printed.rfind("{\"k1000000\":0,\"k1000001\":1,", 0), 0u) << printed.substr(0, 100);
    EXPECT_NE(printed.find("\"k1299999\":299999}\n"), std::string::npos);
    // Keys and values hold no colon of their own, so there is one colon for each entry; the count
    // proves that no key is missing or listed twice.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), ':'), kKeys);
}

TEST_F(ScenarioRun, AHugeListIndexIsAnEntryThatIsNotThere) {
    // Twenty nines are more than a 64-bit integer holds (about 1.8e19), so the index must not be
    // wrapped or cut to one that exists. Reading such an entry is a failed expectation, while
    // `set` on the same path is a wrong command.
    EXPECT_EQ(Run("load Main\nexpect Probe@Board.numbers.99999999999999999999 == 1\n"),
              Scenario::kFailed);
    EXPECT_EQ(err.str(),
              "test.scn:2: expect Probe@Board.numbers.99999999999999999999 == 1\n  expected: == 1\n"
              "  actual:   numbers has 3 entries, no [99999999999999999999]\n");
}

TEST_F(ScenarioRun, ASceneThatDoesNotLoadEndsTheScript) {
    // Replaces the file after the content was opened; it still takes effect because a scene's file
    // is read when the scene loads.
    files.Write("scenes/Main.json", R"({"objects": [{"components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(Run("load Main\ndump DemoCounter\n"), Scenario::kFailed);
    EXPECT_EQ(
        err.str(),
        "test.scn:1: load Main\n  scene 1 (Main) did not load\n"
        "  scenes/Main.json: objects[0].components[0].type: unknown component type \"Nope\"\n");
    // The dump after the failed load did not run: with no scene to work on, the rest of the script
    // is dropped.
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScenarioRun, LoadsComeAfterTheBootSceneOnce) {
    // Main is loaded three times, by name and by number. Had Boot been loaded again before any of
    // them, there would be a second Keeper.
    ASSERT_EQ(Run("load Main\nload 1\nload Main\n"
                  "expect Keeper@Keep.awakes == 1\n"
                  "expect-count Keeper == 1\n"
                  "expect-position Keep 0 0 0\n"),
              Scenario::kPassed)
        << err.str();
    GameObject* keep = GameObject::Find("Keep");
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->scene(), kPersistentScene);
}

TEST_F(ScenarioRun, NamesFindInactiveObjectsPathsAndComponentsBelow) {
    // A name with a space needs quotes, also after the @. Cell 1 is inactive and is found all the
    // same, by its own name or by its path from Board.
    EXPECT_EQ(Run("load Main\n"
                  "expect Probe@\"Cell 1\".label == inner\n"
                  "expect Probe@\"Board/Cell 1\".label == \"inner\"\n"
                  "expect-position Probe@\"Cell 1\" 1 0 2\n"
                  "expect-scale \"Board/Cell 1\" 2 2 2\n"
                  "expect Transform@Board.localScale == [1, 1, 1]\n"),
              Scenario::kPassed)
        << err.str();
    // Without @ the single live one is meant; Board's Probe is the only one active.
    EXPECT_EQ(Run("load Main\nexpect Probe.label == \"\"\nexpect-count Probe == 1\n"),
              Scenario::kPassed)
        << err.str();
}

TEST_F(ScenarioRun, ExtraFindersAreSearchedFirst) {
    // Loads the scene in a script of its own, since the finder below needs the Counter object to
    // exist already.
    ASSERT_EQ(Run("load Main\n"), Scenario::kPassed);
    Ref<GameObject> counter = GameObject::Find("Counter");
    // A finder that knows "Board" as the counter, as the current session shadows the scene.
    ScenarioExtensions::AddObjectFinder([counter](std::string_view name) -> GameObject* {
        // Null means "not known here", and the usual search goes on: that is how Counter is still
        // found by its own name.
        return name == "Board" ? counter.get() : nullptr;
    });
    // The first line can hold only through the finder, as the real Board has no DemoCounter. The
    // second fails because Counter has no Probe, and it is the only one reported.
    EXPECT_EQ(Run("expect DemoCounter@Board.count == 0\nexpect Probe@Counter.count == 0\n"),
              Scenario::kFailed);
    EXPECT_EQ(
        err.str(),
        "test.scn:2: expect Probe@Counter.count == 0\n  no Probe on \"Counter\" or below it\n");
    // Finders are kept outside the runner and last beyond this test, so this one must be removed
    // or "Board" would go on meaning the counter.
    ScenarioExtensions::ClearObjectFinders();
    EXPECT_EQ(Run("expect Probe@Board.count == 0\n"), Scenario::kPassed) << err.str();
}

TEST_F(ScenarioRun, ExpectLogMatchesLinesInOrder) {
    EXPECT_EQ(Run("load Main\ncall DemoCounter.Press\ncall DemoCounter.Press\n"
                  "expect-log \"Pressed 1\"\nexpect-log \"Pressed 2\"\n"),
              Scenario::kPassed)
        << err.str();
    // One press logs one line. The first expectation uses it up, so the second, for the same text,
    // has nothing left to match.
    EXPECT_EQ(Run("load Main\ncall DemoCounter.Press\nexpect-log \"Pressed 1\"\nexpect-log "
                  "\"Pressed 1\"\n"),
              Scenario::kFailed);
    EXPECT_NE(err.str().find("expected: the line \"Pressed 1\"\n  actual:   nothing logged"),
              std::string::npos)
        << err.str();
}

TEST_F(ScenarioRun, FramesAndSecondsRunTheEngine) {
    ASSERT_EQ(Run("load Main\nframes 3\nseconds 0.5\n"), Scenario::kPassed) << err.str();
    // 3 frames and then half a second at 60 frames a second, which is 30 more; loading the scene
    // adds none to the count.
    EXPECT_EQ(Time::frameCount(), 33);
    EXPECT_NEAR(Time::timeAsDouble(), 33.0 / 60, 1e-9);
}

// Without a window a script's screen is what the window would show of the game: a size wider
// than 3:4 is a window with bars, the game its centred 3:4 part; the hidden edges come with it.
TEST_F(ScenarioRun, TheScreenIsTheGamesPictureInAWindowOfThatSize) {
    struct Case {
        const char* line;
        int width, height;
        // In the order top, bottom, left, right. The empty ones also show that the insets of the
        // script before do not stay.
        SafeInsets insets;
    } cases[] = {{"screen 390 844 safe-top=44 safe-bottom=34\n", 390, 844, {44, 34, 0, 0}},
                 {"screen 1920 1080\n", 810, 1080, {}},
                 {"screen 1440 1920\n", 1440, 1920, {}}};
    // 1920 by 1080 is wider than 3:4, so the height stays and the width becomes 1080 * 3 / 4 =
    // 810. 1440 by 1920 is exactly 3:4 and 390 by 844 is narrower, so both are kept as they are.
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.line), Scenario::kPassed) << err.str();
        EXPECT_EQ(Screen::width(), c.width) << c.line;
        EXPECT_EQ(Screen::height(), c.height) << c.line;
        EXPECT_EQ(Screen::safeInsets(), c.insets) << c.line;
    }
    // The screen belongs to the whole process and SetUp does not touch it, so a fixed size is set
    // for the tests that follow.
    Screen::SetSize(1080, 1920);
}

TEST_F(ScenarioRun, TouchesLandAtTheScreenPointOfTheObject) {
    // Stands in for a camera with sums that are easy to check: x and z times 10, moved by 100 and
    // 200. Board at the origin gives (100, 200), and Cell 1 at (1, 0, 2) gives (110, 220).
    ScenarioExtensions::SetWorldPoint([](GameObject& go) -> std::optional<Vector2> {
        Vector3 p = go.transform().position();
        return Vector2(100 + p.x * 10, 200 + p.z * 10);
    });
    ASSERT_EQ(Run("load Main\ndown Board\n"), Scenario::kPassed) << err.str();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    // No `load` here: the touch that began in the script before is still held, and this one moves
    // it.
    ASSERT_EQ(Run("drag \"Board/Cell 1\"\n"), Scenario::kPassed) << err.str();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 220, 0));
    ASSERT_EQ(Run("up\n"), Scenario::kPassed) << err.str();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // `click` needs a UI object.
    EXPECT_EQ(Run("click Board\n"), Scenario::kFailed);
    EXPECT_NE(err.str().find("\"Board\" is not a UI object"), std::string::npos) << err.str();
    ScenarioExtensions::SetWorldPoint(nullptr);
}

TEST_F(ScenarioRun, PreferencesAreWrittenPrintedAndChecked) {
    EXPECT_EQ(
        Run("pref-set Level int 3\npref-set Speed float 1.5\npref-set Name string \"Ann Lee\"\n"
            "prefs\nexpect-pref Level == 3\nexpect-pref Speed > 1\nexpect-pref Name == \"Ann "
            "Lee\"\n"),
        Scenario::kPassed)
        << err.str();
    // Sorted by key, not in the order they were set: Name was written last but comes before Speed.
    EXPECT_EQ(out.str(), "{\"Level\":3,\"Name\":\"Ann Lee\",\"Speed\":1.5}\n");
    // A key that is not there fails the expectation; it is not a wrong command.
    EXPECT_EQ(Run("expect-pref Missing == 1\n"), Scenario::kFailed);
    EXPECT_EQ(Prefs::GetString("Name"), "Ann Lee");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Speed"), 1.5f);
}

TEST_F(ScenarioRun, TheClockMovesByWholeUnits) {
    int64_t start = *DateTicks(2024, 1, 1, 12, 0, 0);
    // The clock is set to a fixed time, so the difference below is made up of the three moves
    // alone.
    LocalClock::SetNow(start);
    EXPECT_EQ(Run("clock +90m\nclock -1d\nclock +1.5s\n"), Scenario::kPassed) << err.str();
    // 90 minutes less a day is 5400 - 86400 = -81000 seconds. The 1.5 seconds are 15,000,000
    // ticks, at 10,000,000 to the second, so a unit may also be moved by a fraction.
    EXPECT_EQ(LocalClock::Now() - start,
              (90 * 60 - 86400) * TimeSpan::kTicksPerSecond + 15'000'000);
    // The clock is shared as well; without this, later tests would go on with the moved time.
    LocalClock::UseSystemClock();
}

TEST_F(ScenarioRun, GameCodeAddsBlockCommands) {
    std::vector<std::string> seen;
    // The `true` makes this a block command: the lines up to `end` are handed to it as l.block
    // instead of being run as commands.
    ScenarioExtensions::AddCommand({"rows", "rows <name>", "a block of board rows", true,
                                    [&](Scenario&, const ScenarioLine& l) {
                                        seen = l.block;
                                        seen.insert(seen.begin(), l.args.at(0));
                                    }});
    // The comment after the command's own arguments is dropped, but inside the block a # is
    // ordinary text, because board rows use it. Empty lines in the block are left out.
    EXPECT_EQ(Run("rows first   # a comment\n# R R\n\nR . #x\nend\n"), Scenario::kPassed)
        << err.str();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "# R R", "R . #x"}));
    EXPECT_EQ(Run("rows second\nR R\n"), Scenario::kWrong);
    // The error names the line where the block starts, as there is no better place to point to
    // when its end is missing.
    EXPECT_EQ(err.str(), "test.scn:1: `rows` starts a block that has no `end` line\n");
}

}  // namespace
}  // namespace ph::test
