/*
 * Writes the live world as text and, for two such texts, finds the first place they part.
 * DigestWorld starts at the roots and AddObject walks down from there, while Line condenses the
 * text to a hash. FirstDifference goes the other way: SplitObjects reads a text back into objects,
 * PartingAt tells what came, went or changed, and ComponentDifference and FieldDifference narrow
 * that to a component or field. Both halves share the two-space indent and the space after the
 * type name, so writer and reader must change together.
 */
#include "app/WorldDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/ScenarioTargets.h"
#include "platform/core/Engine.h"
#include "platform/core/Hash.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {

void AddObject(const GameObject& go, const std::string& parentPath, WorldDigest& digest) {
    // Returning here leaves out the children too, so nothing below an inactive or doomed object is
    // written or counted.
    if (!go.activeInHierarchy() || go.markedForDestroy()) return;
    std::string path = parentPath.empty() ? go.name : parentPath + "/" + go.name;
    std::string& out = digest.text;
    ++digest.objects;
    out += path + "\n";
    for (const auto& c : go.components()) {
        if (c->markedForDestroy()) continue;
        // dump() without an indent stays on one line and escapes newlines inside strings, so a
        // component takes exactly one line, as SplitObjects expects.
        out += "  " + c->type().name + " " + ScriptDump(*c).dump() + "\n";
    }
    for (const Transform* child : go.transform().children())
        AddObject(child->gameObject(), path, digest);
}

// One object of a world's text: its path and its component lines.
struct ObjectLines {
    std::string path;
    std::vector<std::string> components;
};

std::vector<ObjectLines> SplitObjects(const std::string& text) {
    std::vector<ObjectLines> objects;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // When the last line has no newline, this lands one past the end and stops the loop.
        at = end + 1;
        if (line.rfind("  ", 0) == 0 && !objects.empty())
            objects.back().components.push_back(line.substr(2));
        else
            objects.push_back({line, {}});
    }
    return objects;
}

// A value as a dump shows it, cut short when long.
std::string Shown(const Json& value) {
    std::string text = value.dump();
    return text.size() > 80 ? text.substr(0, 77) + "..." : text;
}

// The first field two dumps of one component type differ in: "Type.field: pinned a, now b".
std::string FieldDifference(const std::string& type, const std::string& pinned,
                            const std::string& now) {
    // With exceptions off, text that is not JSON parses to a discarded value; is_object() is then
    // false and the whole dumps are shown instead.
    const Json before = Json::parse(pinned, nullptr, false);
    const Json after = Json::parse(now, nullptr, false);
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : before.items()) {
            if (!after.contains(key))
                return type + "." + key + " is gone (pinned " + Shown(value) + ")";
            // The contains() test has to come first, because operator[] on a const Json must not
            // be given a missing key.
            if (after[key] != value)
                return type + "." + key + ": pinned " + Shown(value) + ", now " + Shown(after[key]);
        }
        for (const auto& [key, value] : after.items())
            if (!before.contains(key))
                return type + "." + key + " is new (now " + Shown(value) + ")";
    }
    // Also reached when no field differs by value although the texts do, as with 10 and 10.0,
    // which compare equal as numbers.
    return type + ": pinned " + Shown(Json(pinned)) + ", now " + Shown(Json(now));
}

// How two lists that part at `i` part: the live item is new (the pinned one still comes later
// in the live list), the pinned one is gone (the live one came later in the pinned list), or the
// one became the other.
enum class Parting { New, Gone, Became };

// `i` must be the first place the lists differ and lie inside at least one of them. Pinned A C
// against now A B C parts at 1: C still comes in the live list, so B is New. Pinned A B C against
// now A C also parts at 1: B is not in the live list but C is in the pinned one, so B is Gone. New
// and Became leave now[i] valid, Gone and Became pinned[i], which the callers index.
template <class T, class Key>
Parting PartingAt(const std::vector<T>& pinned, const std::vector<T>& now, size_t i, Key key) {
    auto later = [&](const std::vector<T>& in, const std::string& k) {
        return std::any_of(in.begin() + long(i), in.end(), [&](const T& x) { return key(x) == k; });
    };
    if (i >= now.size()) return Parting::Gone;
    if (i >= pinned.size() || later(now, key(pinned[i]))) return Parting::New;
    if (later(pinned, key(now[i]))) return Parting::Gone;
    return Parting::Became;
}

std::string TypeOf(const std::string& componentLine) {
    return componentLine.substr(0, componentLine.find(' '));
}

std::string ComponentDifference(const ObjectLines& pinned, const ObjectLines& now) {
    const auto& a = pinned.components;
    const auto& b = now.components;
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const std::string& path = pinned.path;
    // The same type at the same place counts as one component whose fields changed. The dump
    // starts after the type and one space: at 5 for "Text {...}".
    if (i < a.size() && i < b.size() && TypeOf(a[i]) == TypeOf(b[i])) {
        const std::string type = TypeOf(a[i]);
        return path + ": " +
               FieldDifference(type, a[i].substr(type.size() + 1), b[i].substr(type.size() + 1));
    }
    switch (PartingAt(a, b, i, TypeOf)) {
        case Parting::New:
            return path + ": component " + TypeOf(b[i]) + " is new";
        case Parting::Gone:
            return path + ": component " + TypeOf(a[i]) + " is gone";
        default:
            return path + ": component " + TypeOf(a[i]) + " is now " + TypeOf(b[i]);
    }
}

}  // namespace

std::string FirstDifference(const std::string& pinned, const std::string& now) {
    if (pinned == now) return "";
    const std::vector<ObjectLines> a = SplitObjects(pinned), b = SplitObjects(now);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i].path == b[i].path &&
           a[i].components == b[i].components)
        ++i;
    // Equal paths here mean the component lists differ, since the loop above stopped at this pair.
    if (i < a.size() && i < b.size() && a[i].path == b[i].path)
        return ComponentDifference(a[i], b[i]);
    switch (PartingAt(a, b, i, [](const ObjectLines& o) { return o.path; })) {
        case Parting::New:
            return "object " + b[i].path + " is new";
        case Parting::Gone:
            return "object " + a[i].path + " is gone";
        default:
            return "object " + a[i].path + " is now " + b[i].path;
    }
}

WorldDigest DigestWorld() {
    WorldDigest digest;
    for (const auto& o : Engine::Get().objects()) {
        // Children are reached through their parents in AddObject; taking them here as well would
        // write them twice.
        if (!o || o->isTemplate() || o->transform().parent()) continue;
        AddObject(*o, "", digest);
    }
    return digest;
}

std::string WorldDigest::Line() const {
    // Sixteen digits and the terminating zero; the format pads with zeros, so a hash of 0x2a still
    // fills all sixteen.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(HashText(text)));
    return "digest " + std::string(hex) + " (" + std::to_string(objects) + " objects)";
}

}  // namespace ph
