// Scenario commands that see what a player sees and hears: the sounds played, the vibrations
// felt, and a digest of the whole live world.
#include <string>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/WorldDigest.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Time.h"
#include "platform/services/Haptics.h"

namespace ph {
namespace {

// When std::stoi throws, n keeps its -1, so a single test refuses words, negative numbers, numbers
// too large for an int and trailing text such as "2x" (one character used of two).
int Count(const std::string& word) {
    size_t used = 0;
    int n = -1;
    try {
        n = std::stoi(word, &used);
    } catch (const std::exception&) {
    }
    if (n < 0 || used != word.size())
        throw WrongCommand("expected a count of 0 or more, got \"" + word + "\"");
    return n;
}

// Clips are named as content names them ("tap"); the sound manager's field names work too.
std::string ClipName(std::string name) {
    // Only a leading "audio_" is cut: "audio_tap" becomes "tap", and "tap" stays as it is.
    if (name.rfind("audio_", 0) == 0) name = name.substr(6);
    return name;
}

// The strengths the game's sound manager plays, and the package's own names for them.
bool IsKind(const HapticEffect& e, const std::string& kind) {
    // An effect without a preset counts as a constant vibration, which "Light" accepts along with
    // the light preset; "LightImpact" accepts the preset alone.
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
    // A given count of 0 demands silence, whereas leaving the count out demands at least one.
    if (l.args.size() == 2) {
        int want = Count(l.args[1]);
        if (seen != want)
            s.Fail(std::to_string(want) + " " + what, std::to_string(seen) + " since the last check");
    } else if (seen == 0) {
        s.Fail("at least one " + what, "none since the last check");
    }
}

}  // namespace

// Each entry gives the name, the usage, the help text, whether a block of lines follows, and the
// handler. None of these commands takes a block.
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
             // Taking the window also moves it on: with 5 plays at the previous check and 8 now,
             // this check sees indexes 5 to 7. Another check before the next frame sees the same
             // stretch, so two clips of one move can both be expected.
             auto [from, to] = s.soundWindow.Take(plays.size());
             int seen = 0;
             for (size_t i = from; i < to; ++i)
                 if (plays[i].clip == clip && !plays[i].mute) ++seen;
             CheckCount(s, l, seen, "play(s) of \"" + clip + "\"");
         }});
    ScenarioExtensions::AddCommand(
        {"expect-haptic", "expect-haptic <Light|Middle|Strong|…> [<n>]",
         "that vibration was felt since the last expect-haptic (exactly n times when given)",
         false, [](Scenario& s, const ScenarioLine& l) {
             if (l.args.empty() || l.args.size() > 2)
                 throw WrongCommand("usage: expect-haptic <Light|Middle|Strong|…> [<n>]");
             const auto& kept = Haptics::played();
             const size_t total = Haptics::playedCount();
             auto [from, to] = s.hapticWindow.Take(total);
             // Indexes count every vibration ever played, but `kept` holds only the tail. With 100
             // played and 30 kept, `first` is 70, and index 72 is kept[2]. A window that reaches
             // back further is cut to what is still held.
             const size_t first = total - kept.size();  // only the latest are kept
             int seen = 0;
             for (size_t i = std::max(from, first); i < to; ++i)
                 if (IsKind(kept[i - first], l.args[0])) ++seen;
             // IsKind throws on an unknown name, but with an empty window the loop never called
             // it.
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
             // The world is digested once, so the full text and the hash line describe the same
             // moment.
             WorldDigest world = DigestWorld();
             // Print adds a line break of its own, so the last character of the text is left off.
             if (!l.args.empty() && !world.text.empty())
                 s.Print(world.text.substr(0, world.text.size() - 1));
             s.Print(world.Line());
         }});
}

}  // namespace ph
