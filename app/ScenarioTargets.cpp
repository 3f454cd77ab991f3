/*
 * Resolves the words by which a script names objects and components. ParseTarget only takes a word
 * apart and checks its type; FindTargetComponent then looks for the component in the engine's
 * current objects, and ScriptDump turns it into the JSON that field paths are read from. The
 * object lookup and the component lookup call each other, since an object may be named through a
 * reference field and a component through its object. Nothing is cached, so each call sees the
 * objects as they are now.
 */
#include "app/ScenarioTargets.h"

#include "app/ScenarioExtensions.h"
#include "app/ScenarioScript.h"
#include "app/ScenarioValues.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {

// Compares from the last name upwards, so a path need not start at a root: `Panel/Button` matches
// any Button whose parent is a Panel, however deep. Running out of parents before names is a
// mismatch.
bool MatchesPath(const GameObject& go, std::string_view path) {
    const Transform* t = &go.transform();
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject().name != last) return false;
        if (slash == std::string_view::npos) return true;
        t = t->parent();
        path = path.substr(0, slash);
    }
}

bool Searchable(const GameObject* go) {
    return go && !go->isTemplate() && !go->markedForDestroy();
}

// Depth first: the object itself, then each child with everything below it before the next child.
// With several matches the first in that order wins.
Component* InSubtree(GameObject& go, const TypeInfo& type) {
    if (Component* c = go.GetComponent(type)) return c;
    for (Transform* child : go.transform().children())
        if (Component* c = InSubtree(child->gameObject(), type)) return c;
    return nullptr;
}

// "Type.field" (or "Type@object.field") whose value is a reference to an object or component:
// the object it refers to, found by the name the reference dumps as. Null when the word names no
// such field.
GameObject* FindReferencedObject(std::string_view word) {
    size_t typeEnd = word.find_first_of("@.");
    // Most words are plain object names, so the type is checked first; a word that does not start
    // with a known type is no reference and not an error.
    if (typeEnd == std::string_view::npos ||
        !TypeRegistry::Find(std::string(word.substr(0, typeEnd))))
        return nullptr;
    ComponentTarget t;
    try {
        t = ParseTarget(word, true);
    } catch (const WrongCommand&) {
        // A malformed target just means that no object was found here; the caller decides how to
        // report it.
        return nullptr;
    }
    std::string why;
    Component* c = FindTargetComponent(t, why);
    std::optional<Json> value = c ? ValueAtPath(ScriptDump(*c), t.path, why) : std::nullopt;
    if (!value || !value->is_string()) return nullptr;
    std::string name = value->get<std::string>();
    // A name without a dot cannot hold a field path, so this nested lookup cannot follow a second
    // reference. A dotted name is given up instead of being searched for.
    return name.find('.') == std::string::npos ? FindScenarioObject(name) : nullptr;
}

}  // namespace

GameObject* FindScenarioObject(std::string_view name) {
    for (const auto& finder : ScenarioExtensions::ObjectFinders())
        if (GameObject* go = finder(name)) return go;
    bool isPath = name.find('/') != std::string_view::npos;
    // The first pass takes objects in a scene (index 0 or more), the second the rest, so a scene
    // object wins over a persistent one of the same name. Within a pass the engine's order
    // decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& o : Engine::Get().objects()) {
            if (!Searchable(o.get())) continue;
            bool inScene = o->scene() >= 0;
            if (inScene != (pass == 0)) continue;
            if (isPath ? MatchesPath(*o, name) : o->name == name) return o.get();
        }
    }
    // Comes last, so an object whose own name reads like `Type.field` is found before the
    // reference.
    return FindReferencedObject(name);
}

// `Text@"My Button".items.2` gives type Text, object `My Button` and path {items, 2}. Whether the
// object or the field exists is not checked here.
ComponentTarget ParseTarget(std::string_view word, bool wantField) {
    ComponentTarget t;
    t.text = std::string(word);
    size_t i = 0;
    while (i < word.size() && word[i] != '@' && word[i] != '.')
        ++i;
    std::string typeName(word.substr(0, i));
    t.type = TypeRegistry::Find(typeName);
    if (typeName.empty()) throw WrongCommand("expected a component type in \"" + t.text + "\"");
    if (!t.type) throw WrongCommand("unknown component type \"" + typeName + "\"");
    if (i < word.size() && word[i] == '@') {
        ++i;
        t.onObject = true;
        bool quoted = i < word.size() && word[i] == '"';
        // Quotes let an object name hold dots; an unquoted name ends at the first one.
        if (quoted) {
            size_t close = word.find('"', i + 1);
            if (close == std::string_view::npos)
                throw WrongCommand("unclosed quote in \"" + t.text + "\"");
            t.object = std::string(word.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t b = i;
            while (i < word.size() && word[i] != '.')
                ++i;
            t.object = std::string(word.substr(b, i - b));
        }
        if (t.object.empty())
            throw WrongCommand("expected an object name after '@' in \"" + t.text + "\"");
    }
    if (i < word.size()) {
        // Only a quoted object can get here with another character, as in `Text@"A"b`; the other
        // branches stop at a '.' or at the end.
        if (word[i] != '.')
            throw WrongCommand("expected '.' after the object in \"" + t.text + "\"");
        std::string_view rest = word.substr(i + 1);
        while (true) {
            size_t dot = rest.find('.');
            std::string part(rest.substr(0, dot));
            // Refuses `Text.`, `Text..a` and `Text.a.` alike.
            if (part.empty()) throw WrongCommand("empty field name in \"" + t.text + "\"");
            t.path.push_back(part);
            if (dot == std::string_view::npos) break;
            rest = rest.substr(dot + 1);
        }
    }
    if (wantField && t.path.empty())
        throw WrongCommand("expected <Type>[@<object>].<field>, got \"" + t.text + "\"");
    if (!wantField && !t.path.empty())
        throw WrongCommand("expected <Type>[@<object>], got \"" + t.text + "\"");
    return t;
}

Component* FindTargetComponent(const ComponentTarget& t, std::string& why) {
    if (t.onObject) {
        GameObject* go = FindScenarioObject(t.object);
        if (!go) {
            why = "no object \"" + t.object + "\"";
            return nullptr;
        }
        Component* c = InSubtree(*go, *t.type);
        if (!c) why = "no " + t.type->name + " on \"" + t.object + "\" or below it";
        return c;
    }
    std::vector<Component*> all, active;
    for (const auto& o : Engine::Get().objects()) {
        if (!Searchable(o.get())) continue;
        for (const auto& c : o->components()) {
            if (!t.type->isInstance(*c) || c->markedForDestroy()) continue;
            all.push_back(c.get());
            if (o->activeInHierarchy()) active.push_back(c.get());
        }
    }
    // A single component is taken even when its object is inactive. Among several, the only one on
    // an active object is meant: with three, two of them on hidden objects, the third is returned.
    // None or several active ones is ambiguous.
    if (all.size() == 1) return all[0];
    if (active.size() == 1) return active[0];
    why = all.empty() ? "no " + t.type->name + " in the scene"
                      : std::to_string(all.size()) + " components of type " + t.type->name +
                            "; name one with " + t.type->name + "@<object>";
    return nullptr;
}

Json ScriptDump(Component& c) {
    Json j = c.type().dump(c);
    // Keyed access on a list or a number would throw, so only an object gets the extra key.
    if (j.is_object()) j["enabled"] = c.isEnabled();
    return j;
}

// Stricter than FindTargetComponent, which also accepts disabled components and inactive objects;
// a count of 0 does not mean that a target of this type cannot be found.
int CountLiveComponents(const TypeInfo& type) {
    int n = 0;
    for (const auto& o : Engine::Get().objects()) {
        if (!Searchable(o.get())) continue;
        for (const auto& c : o->components())
            if (type.isInstance(*c) && c->isActiveAndEnabled() && !c->markedForDestroy()) ++n;
    }
    return n;
}

// Compares plain names only: paths, extra finders and references play no part.
int CountLiveObjects(std::string_view name) {
    int n = 0;
    for (const auto& o : Engine::Get().objects())
        if (Searchable(o.get()) && o->activeInHierarchy() && o->name == name) ++n;
    return n;
}

}  // namespace ph
