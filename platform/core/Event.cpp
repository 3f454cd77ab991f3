/*
 * Connects event bindings written in content to component methods, looking types and methods up by
 * name in the type registry. Loading reads a binding, checks it against the method tables and
 * reports what does not match, yet keeps it in the list. Calling looks the names up again,
 * converts the argument to the kind the method takes and logs what cannot be called.
 * EventOf::Invoke comes through here for its bindings before it runs the listeners added by code.
 */
#include "platform/core/Event.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

namespace ph {

void CallBinding(const EventBinding& b, const MethodArg& dynamicArg) {
    GameObject* go = b.target.get();
    if (!go) return;
    const TypeInfo* type = TypeRegistry::Find(b.component);
    Component* c = type ? go->GetComponent(*type) : nullptr;
    // Each lookup depends on the one before, so a null here stands for an unknown type, a missing
    // component or an unknown method, and one message covers the three.
    const MethodEntry* m = c ? type->methods.Find(b.method) : nullptr;
    if (!m) {
        Log::Error("Event binding " + b.component + "." + b.method + " on '" + go->name +
                   "' cannot be called");
        return;
    }
    MethodArg arg;
    // A fixed argument from the scene wins over the value the event carries.
    if (!ConvertArg(b.arg ? *b.arg : dynamicArg, m->arg, arg)) {
        Log::Error("Event binding " + b.component + "." + b.method +
                   " gets the wrong kind of argument");
        return;
    }
    Engine::Get().Guard(*c, b.method.c_str(), [&] { m->call(*c, arg); });
}

Json FieldOps<MethodArg>::Dump(const MethodArg& a) {
    switch (a.kind) {
        case ArgKind::Bool:
            return a.b;
        case ArgKind::Int:
            return a.i;
        case ArgKind::Float:
            return ShortestDouble(a.f);
        case ArgKind::String:
            return a.s;
        case ArgKind::None:
            break;
    }
    return nullptr;
}

void FieldOps<MethodArg>::Load(const Json& j, MethodArg& a, LoadContext& ctx) {
    // Integers also pass the general number test, so their own test comes first: 2 loads as Int,
    // 2.0 as Float.
    if (j.is_boolean()) {
        a = MethodArg::Bool(j.get<bool>());
    } else if (j.is_number_integer()) {
        // The int loader reports a number that does not fit and leaves this 0, which then becomes
        // the argument.
        int value = 0;
        FieldOps<int>::Load(j, value, ctx);
        a = MethodArg::Int(value);
    } else if (j.is_number()) {
        float f = 0;
        LoadFloat(j, f, ctx);
        a = MethodArg::Float(f);
    } else if (j.is_string()) {
        a = MethodArg::String(j.get<std::string>());
    } else {
        ctx.Error("an argument is a boolean, a number or a string");
    }
}

namespace {

// What the method tables say of a loaded binding.
void CheckBinding(const EventBinding& b, LoadContext& ctx) {
    const TypeInfo* type = TypeRegistry::Find(b.component);
    const MethodEntry* m = type ? type->methods.Find(b.method) : nullptr;
    if (!type)
        ctx.ErrorAt("component", "unknown component type \"" + b.component + "\"");
    else if (!m)
        ctx.ErrorAt("method", "unknown method name \"" + b.method + "\" of " + b.component);
    else if (b.target && !b.target->GetComponent(*type))
        ctx.ErrorAt("target", "object \"" + b.target->name + "\" has no " + b.component);
    // Only the outcome of this trial conversion counts. Without a fixed argument the kind is first
    // checked in CallBinding, when the event's value is known.
    MethodArg converted;
    if (m && b.arg && !ConvertArg(*b.arg, m->arg, converted))
        ctx.ErrorAt("arg", b.method + " takes " + ArgKindName(m->arg));
}

}  // namespace

void LoadBindings(const Json& j, std::vector<EventBinding>& bindings, LoadContext& ctx) {
    if (!j.is_array()) {
        WrongType(ctx, "a list of bindings", j);
        return;
    }
    bindings.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        PathStep item(ctx, i);
        const Json& e = j[i];
        // The key tests must stay ahead of the type tests, as indexing a const JSON object by a
        // key it lacks is undefined.
        if (!e.is_object() || !e.contains("target") || !e.contains("component") ||
            !e.contains("method") || !e["component"].is_string() || !e["method"].is_string()) {
            ctx.Error("a binding needs \"target\", \"component\" and \"method\"");
            continue;
        }
        EventBinding b;
        LoadFields(e, b, ctx, "a binding");
        CheckBinding(b, ctx);
        // Entries skipped above leave no gap, so an index in this list can be lower than the one
        // in the file.
        bindings.push_back(std::move(b));
    }
}

}  // namespace ph
