// The scenario commands that check: fields, preferences, log lines, objects and placements.
#include "app/BuiltinCommands.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "app/ScenarioValues.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/Prefs.h"

namespace ph {
namespace {

// Uses the field dump so that failure texts show vectors in the same form as dumped fields.
std::string Vec(const Vector3& v) {
    Json j = FieldOps<Vector3>::Dump(v);
    return j.dump();
}

// The object or Type@object whose transform expect-position and expect-scale read.
Transform* PlacedTarget(Scenario& s, const std::string& word) {
    // The word counts as Type@object only when a registered type stands before the first '@'.
    // Otherwise the whole word is an object name, so a name may contain '@' itself.
    size_t at = word.find('@');
    if (at != std::string::npos && TypeRegistry::Find(word.substr(0, at))) {
        ComponentTarget t = ParseTarget(word, false);
        Component* c = ResolveTarget(s, t);
        // Null means the problem has already been reported, here by ResolveTarget and below by
        // Problem, so the caller just returns.
        return c ? &c->transform() : nullptr;
    }
    GameObject* go = FindScenarioObject(Unquote(word));
    if (!go) s.Problem("no object \"" + Unquote(word) + "\"");
    return go ? &go->transform() : nullptr;
}

// Shared by both commands: `position` picks the usage text and whether the world position or the
// local scale is read.
void ExpectVector(Scenario& s, const ScenarioLine& l, bool position) {
    const char* usage = position
                            ? "expect-position <object>|<Type>@<object> <x> <y> <z> [<tolerance>]"
                            : "expect-scale <object>|<Type>@<object> <x> <y> <z> [<tolerance>]";
    NeedArgs(l, 4, 5, usage);
    // The numbers are read before the object is looked up, so a badly written line throws even
    // when the object is missing.
    Vector3 want(Float(l.args[1], "x"), Float(l.args[2], "y"), Float(l.args[3], "z"));
    double tolerance = l.args.size() == 5 ? Number(l.args[4], "a tolerance") : 0.001;
    Transform* t = PlacedTarget(s, l.args[0]);
    if (!t) return;
    Vector3 got = position ? t->position() : t->localScale;
    for (int i = 0; i < 3; ++i) {
        // Each axis is compared on its own, not as a distance, and the first one outside the
        // tolerance ends the check with one failure. Wanting y = 2 with the default tolerance,
        // 2.0005 passes and 2.002 fails.
        if (std::abs(got[i] - want[i]) > tolerance) {
            std::ostringstream exp;
            exp << Vec(want) << " within " << tolerance;
            s.Fail(exp.str(), Vec(got));
            return;
        }
    }
}

}  // namespace

void RegisterCheckCommands() {
    AddCommand("expect", "expect <Type>[@<object>].<field> <op> <value>",
               "check a field (op: == != < <= > >=; lists: .<field>.size)",
               [](Scenario& s, const ScenarioLine& l) {
                   // There is no upper limit on words because the value is the rest of the line
                   // and may contain spaces.
                   if (l.args.size() < 3)
                       throw WrongCommand("usage: expect <Type>[@<object>].<field> <op> <value>");
                   // Target, operator and value are all parsed before the component is looked up,
                   // so a mistake in the script is never hidden behind a missing object.
                   ComponentTarget t = ParseTarget(l.args[0], true);
                   CompareOp op = ParseCompareOp(l.args[1]);
                   Json want = ParseScenarioValue(TextAfterWords(l, 2));
                   std::string expected = std::string(CompareOpText(op)) + " " + want.dump();
                   Component* c = ResolveTarget(s, t);
                   if (!c) return;
                   std::string why;
                   std::optional<Json> got = ValueAtPath(ScriptDump(*c), t.path, why);
                   // A path that leads nowhere inside an existing field fails the check with the
                   // reason in place of a value.
                   if (!got) return s.Fail(expected, why);
                   if (!CompareValues(*got, op, want)) s.Fail(expected, got->dump());
               });
    AddCommand("expect-pref", "expect-pref <key> <op> <value>", "check a stored preference",
               [](Scenario& s, const ScenarioLine& l) {
                   if (l.args.size() < 3)
                       throw WrongCommand("usage: expect-pref <key> <op> <value>");
                   std::string key = Unquote(l.args[0]);
                   CompareOp op = ParseCompareOp(l.args[1]);
                   Json want = ParseScenarioValue(TextAfterWords(l, 2));
                   std::string expected = std::string(CompareOpText(op)) + " " + want.dump();
                   auto stored = Prefs::values().find(key);
                   // A missing key fails whatever the operator is, so `!=` does not pass for a
                   // preference that was never stored.
                   if (stored == Prefs::values().end())
                       return s.Fail(expected, "no key \"" + key + "\"");
                   // Conversion through PrefsValueJson lets a stored float 0.1 be compared as 0.1,
                   // the form `prefs` prints.
                   Json got = PrefsValueJson(stored->second);
                   if (!CompareValues(got, op, want)) s.Fail(expected, got.dump());
               });
    AddCommand("expect-log", "expect-log \"<text>\"",
               "that exact line was logged since the last expect-log",
               [](Scenario& s, const ScenarioLine& l) {
                   if (l.rest.empty()) throw WrongCommand("usage: expect-log \"<text>\"");
                   // The raw rest of the line is used, so the text keeps its inner spaces.
                   std::string text = Unquote(l.rest);
                   const auto& lines = Log::Lines();
                   // A mark past the end means the log has become shorter since the last check, so
                   // the search starts again from its first line.
                   if (s.logMark > lines.size()) s.logMark = 0;
                   for (size_t i = s.logMark; i < lines.size(); ++i) {
                       if (lines[i].text == text) {
                           // The mark moves just past the match, so one logged line cannot satisfy
                           // two checks and order matters. With the lines A, B, A, expecting B
                           // sets the mark to 2, the next A matches the third line, and another A
                           // fails. A failed search leaves the mark where it was.
                           s.logMark = i + 1;
                           return;
                       }
                   }
                   std::string seen;
                   // Shows at most the last five lines not yet passed by the mark. With 12 lines
                   // and the mark at 3 it starts at 7; with 7 lines it starts at 3 and shows four.
                   size_t from = lines.size() > s.logMark + 5 ? lines.size() - 5 : s.logMark;
                   for (size_t i = from; i < lines.size(); ++i)
                       seen += (seen.empty() ? "" : " | ") + lines[i].text;
                   s.Fail("the line \"" + text + "\"",
                          lines.size() == s.logMark ? "nothing logged" : "last lines: " + seen);
               });
    AddCommand("expect-active", "expect-active <object> true|false",
               "check that an object is active in the hierarchy",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 2, 2, "expect-active <object> true|false");
                   if (l.args[1] != "true" && l.args[1] != "false")
                       throw WrongCommand("expected true or false");
                   bool want = l.args[1] == "true";
                   GameObject* go = FindScenarioObject(Unquote(l.args[0]));
                   if (!go) return s.Problem("no object \"" + Unquote(l.args[0]) + "\"");
                   // An inactive parent makes the object count as inactive too. On a mismatch the
                   // actual state is simply the opposite of the wanted one.
                   if (go->activeInHierarchy() != want) s.Fail(l.args[1], want ? "false" : "true");
               });
    AddCommand("expect-count", "expect-count <Type> <op> <n>",
               "check the number of live components of a type",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 3, 3, "expect-count <Type> <op> <n>");
                   const TypeInfo* type = TypeRegistry::Find(l.args[0]);
                   // An unknown type throws instead of counting as zero, otherwise a misspelt name
                   // would pass `== 0`.
                   if (!type) throw WrongCommand("unknown component type \"" + l.args[0] + "\"");
                   CompareOp op = ParseCompareOp(l.args[1]);
                   int want = Integer(l.args[2], "a count");
                   int got = CountLiveComponents(*type);
                   // The counts are wrapped as JSON so that the operators behave as they do in
                   // `expect`.
                   if (!CompareValues(Json(got), op, Json(want)))
                       s.Fail(std::string(CompareOpText(op)) + " " + std::to_string(want),
                              std::to_string(got));
               });
    AddCommand("expect-objects", "expect-objects <name> <op> <n>",
               "check the number of live objects of a name (pieces, effects, copies)",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 3, 3, "expect-objects <name> <op> <n>");
                   CompareOp op = ParseCompareOp(l.args[1]);
                   int want = Integer(l.args[2], "a count");
                   // Names have no registry to check against, so here a misspelt name is not
                   // reported as an error.
                   int got = CountLiveObjects(Unquote(l.args[0]));
                   if (!CompareValues(Json(got), op, Json(want)))
                       s.Fail(std::string(CompareOpText(op)) + " " + std::to_string(want),
                              std::to_string(got));
               });
    AddCommand("expect-position",
               "expect-position <object>|<Type>@<object> <x> <y> <z> [<tolerance>]",
               "check a world position (tolerance 0.001)",
               [](Scenario& s, const ScenarioLine& l) { ExpectVector(s, l, true); });
    AddCommand("expect-scale", "expect-scale <object>|<Type>@<object> <x> <y> <z> [<tolerance>]",
               "check a local scale (tolerance 0.001)",
               [](Scenario& s, const ScenarioLine& l) { ExpectVector(s, l, false); });
}

}  // namespace ph
