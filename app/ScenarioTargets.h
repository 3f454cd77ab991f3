#pragma once
// How scripts name things: objects by name or path (extra finders first, then the loaded
// scenes, then persistent objects; inactive objects too; `Type.field` whose value is a reference:
// the object it refers to), and components as Type, Type@object
// or those followed by .field.path.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace ph {

struct TypeInfo;

// The object a script means by `nameOrPath`, or null.
GameObject* FindScenarioObject(std::string_view nameOrPath);

// A parsed "Type[@object][.field.path]".
struct ComponentTarget {
    const TypeInfo* type = nullptr;
    bool onObject = false;
    std::string object;
    std::vector<std::string> path;  // field, then keys, list indexes or `size`
    std::string text;               // as written, for messages
};

// Parses a target; an unknown type or a malformed word is a WrongCommand. With `wantField` the
// field path must be there, without it it must not.
ComponentTarget ParseTarget(std::string_view word, bool wantField);

// The component a target names: the one on the object (or the first among its descendants), or
// the single one in the loaded scenes. Null with the reason in `why`.
Component* FindTargetComponent(const ComponentTarget& target, std::string& why);

// A component as scripts see it: its field list, then whether it is `enabled`.
Json ScriptDump(Component& c);

// Components of `type` that are live (enabled, on an object active in the hierarchy, not being
// destroyed) in the loaded scenes and among persistent objects.
int CountLiveComponents(const TypeInfo& type);

// Objects named `name` that are live (active in the hierarchy, not being destroyed) in the loaded
// scenes and among persistent objects.
int CountLiveObjects(std::string_view name);

}  // namespace ph
