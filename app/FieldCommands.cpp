// The scenario commands that read, write and call components through their field lists and
// method tables.
#include "app/BuiltinCommands.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "app/ScenarioValues.h"
#include "platform/content/AssetFiles.h"
#include "platform/content/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {

// `set` reaches objects, templates and assets by the names scripts use.
class ScriptLoadContext : public LoadContext {
  public:
    // Objects resolve through the same lookup the commands use, so a name that works as a target
    // also works as a value.
    GameObject* ResolveObject(const std::string& path) override { return FindScenarioObject(path); }
    GameObject* ResolveTemplate(const std::string& name) override { return Templates::Find(name); }
    std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) override {
        return AssetFiles::Resolve(kind, name);
    }
};

// The list index a path part names, or nothing when the part is not a plain number that fits.
std::optional<size_t> IndexOf(const std::string& part) {
    // from_chars takes no sign or leading space and reports overflow, and the end pointer must
    // reach the end of the part. "12" gives 12, while "-1", "3a" and an empty part give nothing.
    size_t i = 0;
    auto r = std::from_chars(part.data(), part.data() + part.size(), i);
    if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size()) return {};
    return i;
}

// Walks down the path one part per call and replaces the value at its end. Each part must already
// exist, so a list cannot grow and a misspelt key is not added. For the path {"items", "2"}
// starting at 1, `root` is the list and its third entry is replaced.
void SetAtPath(Json& root, const std::vector<std::string>& path, size_t from, const Json& value) {
    if (from == path.size()) {
        root = value;
        return;
    }
    const std::string& part = path[from];
    // Keys are tried before indexes, so "2" is a key in an object and a position in a list.
    if (root.is_object() && root.contains(part))
        return SetAtPath(root[part], path, from + 1, value);
    if (auto i = IndexOf(part); root.is_array() && i && *i < root.size())
        return SetAtPath(root[*i], path, from + 1, value);
    throw WrongCommand("cannot set \"" + part + "\": no such entry");
}

MethodArg ToArg(const Json& j) {
    if (j.is_boolean()) return MethodArg::Bool(j.get<bool>());
    // Integers are tested first because is_number is true for them as well; otherwise they would
    // all become floats.
    if (j.is_number_integer()) {
        if (auto i = IntegerOf<int>(j)) return MethodArg::Int(*i);
        throw WrongCommand(j.dump() + " is out of range for an argument (a 32-bit integer)");
    }
    if (j.is_number()) {
        // Compared as a double before narrowing, so a number beyond the float range is refused,
        // not converted.
        if (std::abs(j.get<double>()) <= std::numeric_limits<float>::max())
            return MethodArg::Float(j.get<float>());
        throw WrongCommand(j.dump() + " is out of range for an argument (a float)");
    }
    if (j.is_string()) return MethodArg::String(j.get<std::string>());
    // Reached by null, lists and objects, which have no MethodArg form here.
    throw WrongCommand("an argument is a boolean, a number or a text");
}

}  // namespace

void RegisterFieldCommands() {
    AddCommand("dump", "dump <Type>[@<object>]",
               "print {\"<Type>\": {field: value, ...}} of one component",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 1, 1, "dump <Type>[@<object>]");
                   ComponentTarget t = ParseTarget(l.args[0], false);
                   // ResolveTarget has already reported a missing component, so null needs no
                   // further message.
                   if (Component* c = ResolveTarget(s, t))
                       s.Print(Json{{t.type->name, ScriptDump(*c)}}.dump());
               });
    AddCommand("set", "set <Type>[@<object>].<field> <value>", "write a reflected field",
               [](Scenario& s, const ScenarioLine& l) {
                   if (l.args.size() < 2)
                       throw WrongCommand("usage: set <Type>[@<object>].<field> <value>");
                   ComponentTarget t = ParseTarget(l.args[0], true);
                   Component* c = ResolveTarget(s, t);
                   if (!c) return;
                   Json value = ParseScenarioValue(TextAfterWords(l, 1));
                   if (t.path[0] == "enabled") {  // every component's switch, beside its fields
                       // The switch has no parts, so a longer path such as enabled.x is refused
                       // along with values that are not booleans.
                       if (t.path.size() != 1 || !value.is_boolean())
                           throw WrongCommand("enabled is true or false");
                       c->enabled = value.get<bool>();
                       return;
                   }
                   // The top-level field is dumped whole, changed in that copy and loaded back, so
                   // setting one list entry keeps its neighbours. The path starts at 1 because
                   // part 0 is the field itself.
                   Json top = t.type->dump(*c)[t.path[0]];
                   SetAtPath(top, t.path, 1, value);
                   ScriptLoadContext ctx;
                   // The JSON passed to the loader names just this one field.
                   t.type->load(*c, Json{{t.path[0], top}}, ctx);
                   if (ctx.failed()) throw WrongCommand(ctx.errors().front());
               });
    AddCommand("call", "call <Type>[@<object>].<method> [<argument>]", "call a registered method",
               [](Scenario& s, const ScenarioLine& l) {
                   // The argument is a single word, so a text with spaces has to be quoted.
                   NeedArgs(l, 1, 2, "call <Type>[@<object>].<method> [<argument>]");
                   ComponentTarget t = ParseTarget(l.args[0], true);
                   if (t.path.size() != 1)
                       throw WrongCommand("expected <Type>[@<object>].<method>");
                   // The method and its argument are checked against the type before the component
                   // is looked up, so a wrong call is reported even when no such object is
                   // present.
                   const MethodEntry* m = t.type->methods.Find(t.path[0]);
                   if (!m)
                       throw WrongCommand(t.type->name + " has no method \"" + t.path[0] + "\"");
                   MethodArg arg;
                   if (l.args.size() == 2) {
                       if (m->arg == ArgKind::None)
                           throw WrongCommand(m->name + " takes no argument");
                       // The written value is converted to the kind the method declares; when no
                       // conversion exists, the message names that kind.
                       if (!ConvertArg(ToArg(ParseScenarioValue(l.args[1])), m->arg, arg))
                           throw WrongCommand(m->name + " takes " + ArgKindName(m->arg) + ", not " +
                                              l.args[1]);
                   } else if (m->arg != ArgKind::None) {
                       throw WrongCommand(m->name + " takes " + ArgKindName(m->arg));
                   }
                   std::string why;
                   // ResolveTarget would not do here: it checks the path against the field list,
                   // and this path names a method.
                   Component* c = FindTargetComponent(t, why);
                   if (!c) return s.Problem(why);
                   Engine::Get().Guard(*c, m->name.c_str(), [&] { m->call(*c, arg); });
               });
}

}  // namespace ph
