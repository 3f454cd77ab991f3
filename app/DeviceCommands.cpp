// The scenario commands of the device around the game: the local clock, the app going to the
// background and back, the preference store.
#include "app/BuiltinCommands.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/LocalClock.h"
#include "platform/services/TimeSpan.h"

namespace ph {

// These commands act on state shared by the whole process, not on the Scenario, which only `prefs`
// uses, for printing.
void RegisterDeviceCommands() {
    AddCommand(
        "clock", "clock <+|-><n><s|m|h|d>", "move the local clock",
        [](Scenario&, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "clock <+|-><n><s|m|h|d>");
            const std::string& w = l.args[0];
            static const std::pair<char, double> units[] = {
                {'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
            double unit = 0;
            for (auto [c, secs] : units)
                if (w.size() >= 3 && w.back() == c) unit = secs;
            if ((w[0] != '+' && w[0] != '-') || unit == 0)
                throw WrongCommand("expected <+|-><n><s|m|h|d> such as +90m, got \"" + w + "\"");
            // Drops the sign in front and the unit at the end: "+90m" gives 90, which times 60 is
            // 5400 seconds before the change to ticks. Fractions work too, so "+1.5h" is also 5400
            // seconds.
            double n = Number(w.substr(1, w.size() - 2), "a number");
            double ticks = (w[0] == '-' ? -n : n) * unit * TimeSpan::kTicksPerSecond;
            // Keeps the value inside a 64-bit integer, whose limit is about 9.22e18, before
            // llround converts it. Written as a negated less-than, the test also refuses an
            // infinity from a product that overflowed.
            if (!(std::abs(ticks) < 9e18))
                throw WrongCommand("the clock cannot move that far, got \"" + w + "\"");
            LocalClock::Advance(static_cast<int64_t>(std::llround(ticks)));
        });
    AddCommand("pause", "pause", "the app goes to the background",
               [](Scenario&, const ScenarioLine& l) {
                   NeedArgs(l, 0, 0, "pause");
                   Application::SetPaused(true);
               });
    AddCommand("resume", "resume", "the app comes back", [](Scenario&, const ScenarioLine& l) {
        NeedArgs(l, 0, 0, "resume");
        Application::SetPaused(false);
    });
    AddCommand("pref-set", "pref-set <key> int|float|string <value>", "write the preference store",
               [](Scenario&, const ScenarioLine& l) {
                   const char* usage = "pref-set <key> int|float|string <value>";
                   // Only the minimum is checked here, since a string value may run over several
                   // words; the int and float branches then insist on exactly three.
                   if (l.args.size() < 3) throw WrongCommand(std::string("usage: ") + usage);
                   std::string key = Unquote(l.args[0]);
                   const std::string& kind = l.args[1];
                   if (kind == "int") {
                       NeedArgs(l, 3, 3, usage);
                       // The word is converted before the store is touched, so a bad number throws
                       // and leaves the stored value as it was. The float branch works the same
                       // way.
                       Prefs::SetInt(key, Integer(l.args[2], "an integer"));
                   } else if (kind == "float") {
                       NeedArgs(l, 3, 3, usage);
                       Prefs::SetFloat(key, Float(l.args[2], "a number"));
                   } else if (kind == "string") {
                       // Takes the raw rest of the line, so `pref-set k string a b` stores "a b".
                       Prefs::SetString(key, Unquote(TextAfterWords(l, 2)));
                   } else {
                       throw WrongCommand(std::string("usage: ") + usage);
                   }
               });
    AddCommand("prefs", "prefs", "print the preference store as one JSON line",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 0, 0, "prefs");
                   s.Print(PrefsJson().dump());
               });
}

}  // namespace ph
