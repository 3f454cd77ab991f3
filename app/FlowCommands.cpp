/*
 * Runs three script commands that reach what lies around the level flow. Two of them check their
 * arguments and pass one call on. The third, `expect-analytics`, reads the report file afresh on
 * each use and searches it from a mark that outlives the command, so a script has to name reports
 * in the order they were written. Badly formed arguments throw WrongCommand and end the run as a
 * wrong script, while a missing report or object is noted on the Scenario and the script goes on.
 */
#include "app/FlowCommands.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "platform/core/Application.h"
#include "platform/core/Enum.h"
#include "platform/services/DateTime.h"
#include "platform/services/VarrowSdk.h"

namespace ph {
namespace {

// The report lines of the data directory's analytics file, in order.
std::vector<std::string> AnalyticsLines() {
    std::vector<std::string> lines;
    std::ifstream in(Application::persistentDataPath() + "/analytics.jsonl");
    // Empty lines are dropped, so the marks below count kept lines, not lines of the file. A file
    // that cannot be opened gives an empty list.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Where the next `expect-analytics` of a script starts reading.
struct AnalyticsMark {
    const Scenario* script = nullptr;
    size_t next = 0;
};

// The mark is static, so it persists between commands through the returned reference. It belongs
// to one Scenario object, told by its address; a different one starts again at 0.
size_t& MarkFor(const Scenario& s) {
    static AnalyticsMark mark;
    if (mark.script != &s) mark = {&s, 0};
    return mark.next;
}

// Whether a line reports `event` of level `level` with a readable local time.
bool Matches(const std::string& line, const std::string& event, int64_t level) {
    // With exceptions turned off, a broken line parses to a discarded value, which is not an
    // object and so simply does not match.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || j.value("event", "") != event) return false;
    // The type test comes first so that a level written as 3.0 or "3" does not count as level 3.
    if (!j.contains("level") || !j["level"].is_number_integer() || j["level"] != level)
        return false;
    int64_t ticks = 0;
    return j.contains("localTime") && j["localTime"].is_string() &&
           TryParseDateTime(j["localTime"].get<std::string>(), ticks);
}

void ExpectAnalytics(Scenario& s, const ScenarioLine& l) {
    const char* usage = "usage: expect-analytics <LevelStart|LevelComplete> <level> | none";
    std::vector<std::string> lines = AnalyticsLines();
    size_t& mark = MarkFor(s);
    // The file is now shorter than what was already read, so reading starts again at its first
    // line.
    if (mark > lines.size()) mark = 0;
    if (l.args.size() == 1 && l.args[0] == "none") {
        if (mark < lines.size()) s.Fail("no further report", lines[mark]);
        // The mark moves to the end even after a failure, so the same surplus report is not
        // reported twice.
        mark = lines.size();
        return;
    }
    if (l.args.size() != 2) throw WrongCommand(usage);
    // Checking the name against the enum makes a typo a wrong script instead of a report that
    // never arrives.
    if (!EnumInfoFor<VarrowEvent>().ValueOf(l.args[0]))
        throw WrongCommand("unknown report \"" + l.args[0] + "\" (LevelStart, LevelComplete)");
    int64_t level = 0;
    try {
        size_t used = 0;
        level = std::stoll(l.args[1], &used);
        // std::stoll stops at the first character it cannot use: "3x" gives 3 with `used` 1
        // against a size of 2, and is refused.
        if (used != l.args[1].size()) throw WrongCommand(usage);
    } catch (const std::logic_error&) {
        throw WrongCommand(usage);
    }
    for (size_t i = mark; i < lines.size(); ++i)
        if (Matches(lines[i], l.args[0], level)) {
            mark = i + 1;
            return;
        }
    // The mark stays put here, so the next expectation searches the same stretch, and the message
    // can show the first unread report.
    s.Fail("a " + l.args[0] + " report of level " + l.args[1] + " with its local time",
           mark < lines.size() ? "next report: " + lines[mark] : "no further report");
}

}  // namespace

void RegisterFlowCommands() {
    ScenarioExtensions::AddCommand(
        {"sdk", "sdk hold|release",
         "keep the publisher SDK's ready notice back (before the boot scene loads), or let it come",
         false, [](Scenario&, const ScenarioLine& l) {
             if (l.args.size() != 1 || (l.args[0] != "hold" && l.args[0] != "release"))
                 throw WrongCommand("usage: sdk hold|release");
             VarrowSdk::Get().HoldReady(l.args[0] == "hold");
         }});
    ScenarioExtensions::AddCommand(
        {"expect-analytics", "expect-analytics <LevelStart|LevelComplete> <level> | none",
         "a report of that level in the data directory's analytics.jsonl, after the one the last "
         "expect-analytics found (none: no report since)",
         false, ExpectAnalytics});
    // Panels that no game operation opens (the game-over panel) are shown the way a scene would.
    ScenarioExtensions::AddCommand(
        {"active", "active <object> true|false",
         "show or hide an object, as a scene binding would (its OnEnable or OnDisable runs)", false,
         [](Scenario& s, const ScenarioLine& l) {
             if (l.args.size() != 2 || (l.args[1] != "true" && l.args[1] != "false"))
                 throw WrongCommand("usage: active <object> true|false");
             const std::string name = Unquote(l.args[0]);
             GameObject* go = FindScenarioObject(name);
             // Whether the object exists depends on the state of the world, so its absence fails
             // the script but does not make it a wrong one.
             if (!go) return s.Problem("no object \"" + name + "\"");
             go->SetActive(l.args[1] == "true");
         }});
}

}  // namespace ph
