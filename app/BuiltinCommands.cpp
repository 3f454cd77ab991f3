// The commands of the scenario language.
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "app/ScenarioValues.h"
#include "platform/content/AssetFiles.h"
#include "platform/content/Templates.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/LocalClock.h"
#include "platform/services/TimeSpan.h"

namespace ph {
namespace {

// The most frames one `frames` or `seconds` command runs: an hour of play at 60 frames a second.
constexpr int kMaxFramesPerCommand = 60 * 3600;
constexpr double kMaxSecondsPerCommand = 3600;

// `set` reaches objects, templates and assets by the names scripts use.
class ScriptLoadContext : public LoadContext {
  public:
    GameObject* ResolveObject(const std::string& path) override { return FindScenarioObject(path); }
    GameObject* ResolveTemplate(const std::string& name) override { return Templates::Find(name); }
    std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) override {
        return AssetFiles::Resolve(kind, name);
    }
};

void NeedArgs(const ScenarioLine& l, size_t min, size_t max, const std::string& usage) {
    if (l.args.size() < min || l.args.size() > max) throw WrongCommand("usage: " + usage);
}

double Number(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        double v = std::stod(word, &used);
        if (used == word.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    throw WrongCommand(std::string("expected ") + what + ", got \"" + word + "\"");
}

// A number that a float holds (1e39 is out of range).
float Float(const std::string& word, const char* what) {
    double v = Number(word, what);
    if (std::abs(v) > std::numeric_limits<float>::max())
        throw WrongCommand(std::string("expected ") + what +
                           " within the range of a float, got \"" + word + "\"");
    return static_cast<float>(v);
}

// The list index a path part names, or nothing when the part is not a plain number that fits.
std::optional<size_t> IndexOf(const std::string& part) {
    size_t i = 0;
    auto r = std::from_chars(part.data(), part.data() + part.size(), i);
    if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size()) return {};
    return i;
}

int Integer(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        long v = std::stol(word, &used);
        if (used == word.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    } catch (const std::exception&) {
    }
    throw WrongCommand(std::string("expected ") + what + ", got \"" + word + "\"");
}

// The text after the first `skip` words of a command.
std::string TextAfterWords(const ScenarioLine& l, size_t skip) {
    std::string rest = l.rest;
    for (size_t i = 0; i < skip && i < l.args.size(); ++i) {
        size_t at = rest.find(l.args[i]);
        rest = Trim(rest.substr(at + l.args[i].size()));
    }
    return rest;
}

std::string Vec(const Vector3& v) {
    Json j = FieldOps<Vector3>::Dump(v);
    return j.dump();
}

// The component a target names, with its field checked; null after reporting a problem.
Component* ResolveTarget(Scenario& s, const ComponentTarget& t) {
    std::string why;
    Component* c = FindTargetComponent(t, why);
    if (!c) {
        s.Problem(why);
        return nullptr;
    }
    if (!t.path.empty() && t.path[0] != "enabled") {
        auto names = t.type->fieldNames(*c);
        if (std::find(names.begin(), names.end(), t.path[0]) == names.end()) {
            std::string list;
            for (const auto& n : names)
                list += (list.empty() ? "" : ", ") + n;
            throw WrongCommand(t.type->name + " has no field \"" + t.path[0] +
                               "\" (fields: " + list + ")");
        }
    }
    return c;
}

void SetAtPath(Json& root, const std::vector<std::string>& path, size_t from, const Json& value) {
    if (from == path.size()) {
        root = value;
        return;
    }
    const std::string& part = path[from];
    if (root.is_object() && root.contains(part))
        return SetAtPath(root[part], path, from + 1, value);
    if (auto i = IndexOf(part); root.is_array() && i && *i < root.size())
        return SetAtPath(root[*i], path, from + 1, value);
    throw WrongCommand("cannot set \"" + part + "\": no such entry");
}

MethodArg ToArg(const Json& j) {
    if (j.is_boolean()) return MethodArg::Bool(j.get<bool>());
    if (j.is_number_integer()) {
        if (auto i = IntegerOf<int>(j)) return MethodArg::Int(*i);
        throw WrongCommand(j.dump() + " is out of range for an argument (a 32-bit integer)");
    }
    if (j.is_number()) {
        if (std::abs(j.get<double>()) <= std::numeric_limits<float>::max())
            return MethodArg::Float(j.get<float>());
        throw WrongCommand(j.dump() + " is out of range for an argument (a float)");
    }
    if (j.is_string()) return MethodArg::String(j.get<std::string>());
    throw WrongCommand("an argument is a boolean, a number or a text");
}

// The object or Type@object whose transform expect-position and expect-scale read.
Transform* PlacedTarget(Scenario& s, const std::string& word) {
    size_t at = word.find('@');
    if (at != std::string::npos && TypeRegistry::Find(word.substr(0, at))) {
        ComponentTarget t = ParseTarget(word, false);
        Component* c = ResolveTarget(s, t);
        return c ? &c->transform() : nullptr;
    }
    GameObject* go = FindScenarioObject(Unquote(word));
    if (!go) s.Problem("no object \"" + Unquote(word) + "\"");
    return go ? &go->transform() : nullptr;
}

void ExpectVector(Scenario& s, const ScenarioLine& l, bool position) {
    const char* usage = position
                            ? "expect-position <object>|<Type>@<object> <x> <y> <z> [<tolerance>]"
                            : "expect-scale <object>|<Type>@<object> <x> <y> <z> [<tolerance>]";
    NeedArgs(l, 4, 5, usage);
    Vector3 want(Float(l.args[1], "x"), Float(l.args[2], "y"), Float(l.args[3], "z"));
    double tolerance = l.args.size() == 5 ? Number(l.args[4], "a tolerance") : 0.001;
    Transform* t = PlacedTarget(s, l.args[0]);
    if (!t) return;
    Vector3 got = position ? t->position() : t->localScale;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(got[i] - want[i]) > tolerance) {
            std::ostringstream exp;
            exp << Vec(want) << " within " << tolerance;
            s.Fail(exp.str(), Vec(got));
            return;
        }
    }
}

void TouchCommand(Scenario& s, const ScenarioLine& l, const char* phase, bool optionalObject) {
    if (optionalObject)
        NeedArgs(l, 0, 1, "up [<object>]");
    else
        NeedArgs(l, 1, 1, std::string(l.command) + " <object>");
    Vector2 point = s.lastTouch();
    if (!l.args.empty() && !s.ScreenPointOf(Unquote(l.args[0]), false, point)) return;
    s.Touch(phase, point);
}

// The preference store as `prefs` prints it: floats in their shortest form, as dumps write them.
Json PrefsJson() {
    Json out = Json::object();
    for (const auto& [key, value] : Prefs::values()) {
        if (const auto* i = std::get_if<int32_t>(&value))
            out[key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            out[key] = ShortestDouble(*f);
        else
            out[key] = std::get<std::string>(value);
    }
    return out;
}

void Add(const char* name, const char* usage, const char* help,
         std::function<void(Scenario&, const ScenarioLine&)> run) {
    ScenarioExtensions::AddCommand({name, usage, help, false, std::move(run)});
}

}  // namespace

void RegisterBuiltinScenarioCommands() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterObservationCommands();
    Add("load", "load <build number|scene name>",
        "load a scene now (after the boot scene, as after a boot); no frame runs",
        [](Scenario& s, const ScenarioLine& l) {
            if (l.rest.empty()) throw WrongCommand("usage: load <build number|scene name>");
            s.Load(Unquote(l.rest));
        });
    Add("frames", "frames <n>", "run n frames of 1/60 s", [](Scenario& s, const ScenarioLine& l) {
        NeedArgs(l, 1, 1, "frames <n>");
        int n = Integer(l.args[0], "a number of frames");
        if (n < 0 || n > kMaxFramesPerCommand)
            throw WrongCommand("a number of frames is 0 to " +
                               std::to_string(kMaxFramesPerCommand) + " (an hour of play)");
        s.Frames(n);
    });
    Add("seconds", "seconds <s>", "run frames until s seconds of game time passed",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "seconds <s>");
            double seconds = Number(l.args[0], "a number of seconds");
            if (seconds < 0 || seconds > kMaxSecondsPerCommand)
                throw WrongCommand("a number of seconds is 0 to " +
                                   std::to_string(int(kMaxSecondsPerCommand)) +
                                   " (an hour of game time; `clock` moves the local clock)");
            if (seconds > 0 && Time::timeScale() <= 0) {
                s.Problem("the time scale is 0, so game time does not pass");
                return;
            }
            // A slowed game (or one that game code pauses on the way) could take for ever; an
            // hour of frames is the most one command runs.
            double end = Time::timeAsDouble() + seconds;
            for (int frames = 0; Time::timeAsDouble() + 1e-9 < end; ++frames) {
                if (frames == kMaxFramesPerCommand) {
                    s.Problem("only " + std::to_string(seconds - (end - Time::timeAsDouble())) +
                              " s of game time passed in " + std::to_string(frames) +
                              " frames (time scale " + std::to_string(Time::timeScale()) + ")");
                    return;
                }
                s.Frames(1);
            }
        });
    Add("down", "down <object>", "touch goes down on the object, then a frame runs",
        [](Scenario& s, const ScenarioLine& l) { TouchCommand(s, l, "down", false); });
    Add("drag", "drag <object>", "the held touch moves onto the object, then a frame runs",
        [](Scenario& s, const ScenarioLine& l) { TouchCommand(s, l, "move", false); });
    Add("up", "up [<object>]", "touch goes up (on the object, or where it is), then a frame runs",
        [](Scenario& s, const ScenarioLine& l) { TouchCommand(s, l, "up", true); });
    Add("tap", "tap <object>", "down and up on the object (two frames)",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "tap <object>");
            Vector2 point;
            if (!s.ScreenPointOf(Unquote(l.args[0]), false, point)) return;
            s.Touch("down", point);
            s.Touch("up", point);
        });
    Add("click", "click <object>",
        "press and release a UI button through the UI touch path (two frames)",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "click <object>");
            Vector2 point;
            if (!s.ScreenPointOf(Unquote(l.args[0]), true, point)) return;
            s.Touch("down", point);
            s.Touch("up", point);
        });
    Add("clock", "clock <+|-><n><s|m|h|d>", "move the local clock",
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
            double n = Number(w.substr(1, w.size() - 2), "a number");
            double ticks = (w[0] == '-' ? -n : n) * unit * TimeSpan::kTicksPerSecond;
            if (!(std::abs(ticks) < 9e18))
                throw WrongCommand("the clock cannot move that far, got \"" + w + "\"");
            LocalClock::Advance(static_cast<int64_t>(std::llround(ticks)));
        });
    Add("pause", "pause", "the app goes to the background", [](Scenario&, const ScenarioLine& l) {
        NeedArgs(l, 0, 0, "pause");
        Application::SetPaused(true);
    });
    Add("resume", "resume", "the app comes back", [](Scenario&, const ScenarioLine& l) {
        NeedArgs(l, 0, 0, "resume");
        Application::SetPaused(false);
    });
    Add("pref-set", "pref-set <key> int|float|string <value>", "write the preference store",
        [](Scenario&, const ScenarioLine& l) {
            const char* usage = "pref-set <key> int|float|string <value>";
            if (l.args.size() < 3) throw WrongCommand(std::string("usage: ") + usage);
            std::string key = Unquote(l.args[0]);
            const std::string& kind = l.args[1];
            if (kind == "int") {
                NeedArgs(l, 3, 3, usage);
                Prefs::SetInt(key, Integer(l.args[2], "an integer"));
            } else if (kind == "float") {
                NeedArgs(l, 3, 3, usage);
                Prefs::SetFloat(key, Float(l.args[2], "a number"));
            } else if (kind == "string") {
                Prefs::SetString(key, Unquote(TextAfterWords(l, 2)));
            } else {
                throw WrongCommand(std::string("usage: ") + usage);
            }
        });
    Add("prefs", "prefs", "print the preference store as one JSON line",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 0, 0, "prefs");
            s.Print(PrefsJson().dump());
        });
    Add("dump", "dump <Type>[@<object>]",
        "print {\"<Type>\": {field: value, ...}} of one component",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "dump <Type>[@<object>]");
            ComponentTarget t = ParseTarget(l.args[0], false);
            if (Component* c = ResolveTarget(s, t))
                s.Print(Json{{t.type->name, ScriptDump(*c)}}.dump());
        });
    Add("set", "set <Type>[@<object>].<field> <value>", "write a reflected field",
        [](Scenario& s, const ScenarioLine& l) {
            if (l.args.size() < 2)
                throw WrongCommand("usage: set <Type>[@<object>].<field> <value>");
            ComponentTarget t = ParseTarget(l.args[0], true);
            Component* c = ResolveTarget(s, t);
            if (!c) return;
            Json value = ParseScenarioValue(TextAfterWords(l, 1));
            if (t.path[0] == "enabled") {  // every component's switch, beside its fields
                if (t.path.size() != 1 || !value.is_boolean())
                    throw WrongCommand("enabled is true or false");
                c->enabled = value.get<bool>();
                return;
            }
            Json top = t.type->dump(*c)[t.path[0]];
            SetAtPath(top, t.path, 1, value);
            ScriptLoadContext ctx;
            t.type->load(*c, Json{{t.path[0], top}}, ctx);
            if (ctx.failed()) throw WrongCommand(ctx.errors().front());
        });
    Add("call", "call <Type>[@<object>].<method> [<argument>]", "call a registered method",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 2, "call <Type>[@<object>].<method> [<argument>]");
            ComponentTarget t = ParseTarget(l.args[0], true);
            if (t.path.size() != 1) throw WrongCommand("expected <Type>[@<object>].<method>");
            const MethodEntry* m = t.type->methods.Find(t.path[0]);
            if (!m) throw WrongCommand(t.type->name + " has no method \"" + t.path[0] + "\"");
            MethodArg arg;
            if (l.args.size() == 2) {
                if (m->arg == ArgKind::None) throw WrongCommand(m->name + " takes no argument");
                if (!ConvertArg(ToArg(ParseScenarioValue(l.args[1])), m->arg, arg))
                    throw WrongCommand(m->name + " takes " + ArgKindName(m->arg));
            } else if (m->arg != ArgKind::None) {
                throw WrongCommand(m->name + " takes " + ArgKindName(m->arg));
            }
            std::string why;
            Component* c = FindTargetComponent(t, why);
            if (!c) return s.Problem(why);
            Engine::Get().Guard(*c, m->name.c_str(), [&] { m->call(*c, arg); });
        });
    Add("expect", "expect <Type>[@<object>].<field> <op> <value>",
        "check a field (op: == != < <= > >=; lists: .<field>.size)",
        [](Scenario& s, const ScenarioLine& l) {
            if (l.args.size() < 3)
                throw WrongCommand("usage: expect <Type>[@<object>].<field> <op> <value>");
            ComponentTarget t = ParseTarget(l.args[0], true);
            CompareOp op = ParseCompareOp(l.args[1]);
            Json want = ParseScenarioValue(TextAfterWords(l, 2));
            std::string expected = std::string(CompareOpText(op)) + " " + want.dump();
            Component* c = ResolveTarget(s, t);
            if (!c) return;
            std::string why;
            std::optional<Json> got = ValueAtPath(ScriptDump(*c), t.path, why);
            if (!got) return s.Fail(expected, why);
            if (!CompareValues(*got, op, want)) s.Fail(expected, got->dump());
        });
    Add("expect-pref", "expect-pref <key> <op> <value>", "check a stored preference",
        [](Scenario& s, const ScenarioLine& l) {
            if (l.args.size() < 3) throw WrongCommand("usage: expect-pref <key> <op> <value>");
            std::string key = Unquote(l.args[0]);
            CompareOp op = ParseCompareOp(l.args[1]);
            Json want = ParseScenarioValue(TextAfterWords(l, 2));
            Json prefs = PrefsJson();
            std::string expected = std::string(CompareOpText(op)) + " " + want.dump();
            if (!prefs.contains(key)) return s.Fail(expected, "no key \"" + key + "\"");
            if (!CompareValues(prefs[key], op, want)) s.Fail(expected, prefs[key].dump());
        });
    Add("expect-log", "expect-log \"<text>\"",
        "that exact line was logged since the last expect-log",
        [](Scenario& s, const ScenarioLine& l) {
            if (l.rest.empty()) throw WrongCommand("usage: expect-log \"<text>\"");
            std::string text = Unquote(l.rest);
            const auto& lines = Log::Lines();
            if (s.logMark > lines.size()) s.logMark = 0;
            for (size_t i = s.logMark; i < lines.size(); ++i) {
                if (lines[i].text == text) {
                    s.logMark = i + 1;
                    return;
                }
            }
            std::string seen;
            size_t from = lines.size() > s.logMark + 5 ? lines.size() - 5 : s.logMark;
            for (size_t i = from; i < lines.size(); ++i)
                seen += (seen.empty() ? "" : " | ") + lines[i].text;
            s.Fail("the line \"" + text + "\"",
                   lines.size() == s.logMark ? "nothing logged" : "last lines: " + seen);
        });
    Add("expect-active", "expect-active <object> true|false",
        "check that an object is active in the hierarchy", [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 2, 2, "expect-active <object> true|false");
            if (l.args[1] != "true" && l.args[1] != "false")
                throw WrongCommand("expected true or false");
            bool want = l.args[1] == "true";
            GameObject* go = FindScenarioObject(Unquote(l.args[0]));
            if (!go) return s.Problem("no object \"" + Unquote(l.args[0]) + "\"");
            if (go->activeInHierarchy() != want) s.Fail(l.args[1], want ? "false" : "true");
        });
    Add("expect-count", "expect-count <Type> <op> <n>",
        "check the number of live components of a type", [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 3, 3, "expect-count <Type> <op> <n>");
            const TypeInfo* type = TypeRegistry::Find(l.args[0]);
            if (!type) throw WrongCommand("unknown component type \"" + l.args[0] + "\"");
            CompareOp op = ParseCompareOp(l.args[1]);
            int want = Integer(l.args[2], "a count");
            int got = CountLiveComponents(*type);
            if (!CompareValues(Json(got), op, Json(want)))
                s.Fail(std::string(CompareOpText(op)) + " " + std::to_string(want),
                       std::to_string(got));
        });
    Add("expect-objects", "expect-objects <name> <op> <n>",
        "check the number of live objects of a name (pieces, effects, copies)",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 3, 3, "expect-objects <name> <op> <n>");
            CompareOp op = ParseCompareOp(l.args[1]);
            int want = Integer(l.args[2], "a count");
            int got = CountLiveObjects(Unquote(l.args[0]));
            if (!CompareValues(Json(got), op, Json(want)))
                s.Fail(std::string(CompareOpText(op)) + " " + std::to_string(want),
                       std::to_string(got));
        });
    Add("expect-position", "expect-position <object>|<Type>@<object> <x> <y> <z> [<tolerance>]",
        "check a world position (tolerance 0.001)",
        [](Scenario& s, const ScenarioLine& l) { ExpectVector(s, l, true); });
    Add("expect-scale", "expect-scale <object>|<Type>@<object> <x> <y> <z> [<tolerance>]",
        "check a local scale (tolerance 0.001)",
        [](Scenario& s, const ScenarioLine& l) { ExpectVector(s, l, false); });
}

}  // namespace ph
