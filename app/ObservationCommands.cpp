// Scenario commands that see what a player sees and hears: the sounds played, the vibrations
// felt, and a digest of the whole live world.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/WorldDigest.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Time.h"
#include "platform/services/Haptics.h"

namespace ph {
namespace {

// Starts from -1 so that input std::stoi throws on, such as "x" or a number too large for an int,
// is refused by the same check as a negative count.
int Count(const std::string& word) {
    size_t used = 0;
    int n = -1;
    try {
        n = std::stoi(word, &used);
    } catch (const std::exception&) {
    }
    // `used` is how many characters stoi read. For "3x" it is 1 while the word has 2, so trailing
    // text is refused instead of being read as 3.
    if (n < 0 || used != word.size())
        throw WrongCommand("expected a count of 0 or more, got \"" + word + "\"");
    return n;
}

// Clips are named as content names them ("tap"); the sound manager's field names work too.
std::string ClipName(std::string name) {
    // rfind with position 0 tests only the start of the name: "audio_tap" becomes "tap", and "tap"
    // stays as it is.
    if (name.rfind("audio_", 0) == 0) name = name.substr(6);
    return name;
}

// The strengths the game's sound manager plays, and the package's own names for them.
bool IsKind(const HapticEffect& e, const std::string& kind) {
    // An effect without a preset counts as constant. "Light" accepts such an effect as well as the
    // LightImpact preset, while "LightImpact" accepts the preset alone. An unknown kind throws
    // WrongCommand, which expect-haptic relies on to reject misspelt names.
    bool constant = !e.preset;
    auto is = [&](HapticPreset p) { return e.preset && *e.preset == p; };
    if (kind == "Any") return true;
    if (kind == "Light") return constant || is(HapticPreset::LightImpact);
    if (kind == "Middle" || kind == "SoftImpact") return is(HapticPreset::SoftImpact);
    if (kind == "Strong" || kind == "RigidImpact") return is(HapticPreset::RigidImpact);
    if (kind == "LightImpact") return is(HapticPreset::LightImpact);
    if (kind == "Constant") return constant;
    throw WrongCommand("unknown vibration \"" + kind +
                       "\" (Light, Middle, Strong, LightImpact, SoftImpact, RigidImpact, "
                       "Constant, Any)");
}

// Checks a count seen in the window: exactly n when given, else at least one.
void CheckCount(Scenario& s, const ScenarioLine& l, int seen, const std::string& what) {
    // The second argument is the optional count. `expect-sound tap 2` fails on 1 or 3 plays,
    // `expect-sound tap 0` asks for silence, and without a count any number from 1 up passes.
    if (l.args.size() == 2) {
        int want = Count(l.args[1]);
        if (seen != want)
            s.Fail(std::to_string(want) + " " + what,
                   std::to_string(seen) + " since the last check");
    } else if (seen == 0) {
        s.Fail("at least one " + what, "none since the last check");
    }
}

// Compares the live world with the one pinned in `file`, or pins it there (--pin-digests).
void ExpectDigest(Scenario& s, const std::filesystem::path& file) {
    // The digest is taken once, so the text that is written or compared and the line reported with
    // it describe the same moment.
    const WorldDigest world = DigestWorld();
    const std::string line = world.Line();
    const std::string name = file.filename().string();
    if (s.pinDigests) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << world.text << line << "\n";
        // Output is buffered, so a file that did not open or a failed write is certain to show
        // only after the flush. Problem marks the run as failed without ending it.
        if (!out.flush()) return s.Problem("cannot write " + file.string());
        return s.Print("pinned " + name + ": " + line);
    }
    const std::string repin =
        "to re-pin a change meant to move the world (a new component or field): "
        "scripts/pin-digest, then commit " +
        name +
        "; if the desktop build matches it and "
        "another build does not, the two play this script differently from there on";
    std::ifstream in(file, std::ios::binary);
    // A missing file is a failed expectation, not a wrong command: the run is marked failed and
    // the script goes on.
    if (!in) return s.Fail("the world pinned in " + name, "no such file\n  " + repin);
    std::stringstream read;
    read << in.rdbuf();
    std::string pinned = read.str();
    // The file is the world's text, then its digest line.
    const size_t last = pinned.rfind('\n', pinned.size() >= 2 ? pinned.size() - 2 : 0);
    // The search for the newline starts before the file's last character, so the newline that ends
    // the digest line is passed over. For "a\nb\nD\n" (6 characters) it starts at 4 and finds 3,
    // so the digest line starts at 4. With no earlier newline, the whole file is taken as the
    // digest line.
    const size_t lineStart = last == std::string::npos ? 0 : last + 1;
    std::string pinnedLine = pinned.substr(lineStart);
    if (!pinnedLine.empty() && pinnedLine.back() == '\n') pinnedLine.pop_back();
    // What is left is the world's text with its final newline, the same form in which pinning
    // wrote it.
    pinned.resize(lineStart);
    // Both parts must match, since equal texts can still come with different digest lines.
    if (pinned == world.text && pinnedLine == line) return;
    std::string where = FirstDifference(pinned, world.text);
    // FirstDifference found nothing in the texts, so only the digest line can have caused the
    // mismatch.
    if (where.empty()) where = "the same world, another digest line (the digest's hash changed)";
    s.Fail("the world pinned in " + name + " (" + pinnedLine + ")",
           line + "\n  first difference: " + where + "\n  " + repin);
}

}  // namespace

void RegisterObservationCommands() {
    ScenarioExtensions::AddCommand(
        {"expect-sound", "expect-sound <clip> [<n>]",
         "the clip was heard since the last expect-sound (exactly n times when given; 0: not at "
         "all); muted plays are not heard",
         false, [](Scenario& s, const ScenarioLine& l) {
             if (l.args.empty() || l.args.size() > 2)
                 throw WrongCommand("usage: expect-sound <clip> [<n>]");
             const std::string clip = ClipName(l.args[0]);
             const auto& plays = AudioRecorder::Plays();
             // Taking the window moves it on for every clip, not just the one named: plays of
             // other clips seen here are out of reach of an expect-sound in a later frame. Checks
             // within the same frame share one window, so several clips can be checked in a row.
             auto [from, to] = s.soundWindow.Take(plays.size());
             int seen = 0;
             for (size_t i = from; i < to; ++i)
                 if (plays[i].clip == clip && !plays[i].mute) ++seen;
             CheckCount(s, l, seen, "play(s) of \"" + clip + "\"");
         }});
    ScenarioExtensions::AddCommand(
        {"expect-haptic", "expect-haptic <Light|Middle|Strong|…> [<n>]",
         "that vibration was felt since the last expect-haptic (exactly n times when given)", false,
         [](Scenario& s, const ScenarioLine& l) {
             if (l.args.empty() || l.args.size() > 2)
                 throw WrongCommand("usage: expect-haptic <Light|Middle|Strong|…> [<n>]");
             const auto& kept = Haptics::played();
             const size_t total = Haptics::playedCount();
             auto [from, to] = s.hapticWindow.Take(total);
             // Window positions count every vibration since counting began, while `kept` holds
             // only the tail. With 10 felt and 4 kept, `first` is 6 and kept[0] is number 6; a
             // window from 3 then starts at 6, and the subtraction in the index cannot go below
             // zero.
             const size_t first = total - kept.size();  // only the latest are kept
             int seen = 0;
             for (size_t i = std::max(from, first); i < to; ++i)
                 if (IsKind(kept[i - first], l.args[0])) ++seen;
             // With an empty window the loop never calls IsKind, so a misspelt name would be
             // reported as a missing vibration, or even pass with a count of 0. This call throws
             // for it.
             if (seen == 0) IsKind(HapticEffect{}, l.args[0]);  // a wrong name is still wrong
             CheckCount(s, l, seen, l.args[0] + " vibration(s)");
         }});
    ScenarioExtensions::AddCommand(
        {"digest", "digest [full]",
         "print a short hash of the whole live world (every active object's path and every "
         "component's fields, in hierarchy order); `full` prints the text before it",
         false, [](Scenario& s, const ScenarioLine& l) {
             if (l.args.size() > 1 || (l.args.size() == 1 && l.args[0] != "full"))
                 throw WrongCommand("usage: digest [full]");
             WorldDigest world = DigestWorld();
             // Print adds a newline of its own, so the text's last character is dropped. The empty
             // check keeps size() - 1 from wrapping round.
             if (!l.args.empty() && !world.text.empty())
                 s.Print(world.text.substr(0, world.text.size() - 1));
             s.Print(world.Line());
         }});
    ScenarioExtensions::AddCommand(
        {"expect-digest", "expect-digest <file>",
         "compare the whole live world with the one pinned in <file> (<name>.digest, beside the "
         "script); a "
         "difference names the first object, component and field that differ (with "
         "--pin-digests the file is written instead)",
         false, [](Scenario& s, const ScenarioLine& l) {
             if (l.args.size() != 1) throw WrongCommand("usage: expect-digest <file>");
             // A name beside the script, nothing else: --pin-digests writes it.
             const std::filesystem::path name = l.args[0];
             // Comparing with filename() refuses anything with a directory, such as
             // "sub/a.digest". The stem check refuses names such as "..digest", whose stem is ".";
             // testing for an empty stem first keeps the [0] within the string.
             if (name.filename() != name || name.extension() != ".digest" || name.stem().empty() ||
                 name.stem().string()[0] == '.')
                 throw WrongCommand(
                     "expect-digest takes a file name ending in .digest, beside "
                     "the script, got \"" +
                     l.args[0] + "\"");
             // The path is built from the script's own directory, so "tests/a.txt" with "w.digest"
             // gives "tests/w.digest" whatever the working directory holds.
             ExpectDigest(s, std::filesystem::path(s.fileName()).parent_path() / name);
         }});
}

}  // namespace ph
