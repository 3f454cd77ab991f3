#include "platform/core/Event.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

namespace ph {

void CallBinding(const EventBinding& b, const MethodArg& dynamicArg) {
    GameObject* go = b.target.get();
    if (!go) return;
    const TypeInfo* type = TypeRegistry::Find(b.component);
    Component* c = type ? go->GetComponent(*type) : nullptr;
    const MethodEntry* m = c ? type->methods.Find(b.method) : nullptr;
    if (!m) {
        Log::Error("Event binding " + b.component + "." + b.method + " on '" + go->name +
                   "' cannot be called");
        return;
    }
    MethodArg arg;
    if (!ConvertArg(b.hasArg ? b.arg : dynamicArg, m->arg, arg)) {
        Log::Error("Event binding " + b.component + "." + b.method +
                   " gets the wrong kind of argument");
        return;
    }
    Engine::Get().Guard(*c, b.method.c_str(), [&] { m->call(*c, arg); });
}

Json DumpBindings(const std::vector<EventBinding>& bindings) {
    Json out = Json::array();
    for (const auto& b : bindings) {
        Json e = {{"target", DumpReference(b.target.get())},
                  {"component", b.component},
                  {"method", b.method}};
        if (b.hasArg) {
            switch (b.arg.kind) {
                case ArgKind::Bool:
                    e["arg"] = b.arg.b;
                    break;
                case ArgKind::Int:
                    e["arg"] = b.arg.i;
                    break;
                case ArgKind::Float:
                    e["arg"] = ShortestDouble(b.arg.f);
                    break;
                case ArgKind::String:
                    e["arg"] = b.arg.s;
                    break;
                case ArgKind::None:
                    break;
            }
        }
        out.push_back(std::move(e));
    }
    return out;
}

void LoadBindings(const Json& j, std::vector<EventBinding>& bindings, LoadContext& ctx) {
    if (!j.is_array()) {
        WrongType(ctx, "a list of bindings", j);
        return;
    }
    bindings.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.PushIndex(i);
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("component") ||
            !e.contains("method") || !e["component"].is_string() || !e["method"].is_string()) {
            ctx.Error("a binding needs \"target\", \"component\" and \"method\"");
            ctx.Pop();
            continue;
        }
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
                it.key() != "arg") {
                ctx.Push(it.key());
                ctx.Error("unknown field of a binding");
                ctx.Pop();
            }
        }
        EventBinding b;
        b.component = e["component"].get<std::string>();
        b.method = e["method"].get<std::string>();
        ctx.Push("target");
        FieldOps<Ref<GameObject>>::Load(e["target"], b.target, ctx);
        ctx.Pop();
        const TypeInfo* type = TypeRegistry::Find(b.component);
        const MethodEntry* m = type ? type->methods.Find(b.method) : nullptr;
        if (!type) {
            ctx.Push("component");
            ctx.Error("unknown component type \"" + b.component + "\"");
            ctx.Pop();
        } else if (!m) {
            ctx.Push("method");
            ctx.Error("unknown method name \"" + b.method + "\" of " + b.component);
            ctx.Pop();
        } else if (b.target && !b.target->GetComponent(*type)) {
            ctx.Push("target");
            ctx.Error("object \"" + b.target->name + "\" has no " + b.component);
            ctx.Pop();
        }
        if (e.contains("arg")) {
            const Json& a = e["arg"];
            b.hasArg = true;
            ctx.Push("arg");
            if (a.is_boolean()) {
                b.arg = MethodArg::Bool(a.get<bool>());
            } else if (a.is_number_integer()) {
                int value = 0;
                FieldOps<int>::Load(a, value, ctx);
                b.arg = MethodArg::Int(value);
            } else if (a.is_number()) {
                float f = 0;
                LoadFloat(a, f, ctx);
                b.arg = MethodArg::Float(f);
            } else if (a.is_string()) {
                b.arg = MethodArg::String(a.get<std::string>());
            } else {
                ctx.Error("an argument is a boolean, a number or a string");
            }
            ctx.Pop();
            MethodArg converted;
            if (m && !ConvertArg(b.arg, m->arg, converted)) {
                ctx.Push("arg");
                ctx.Error(std::string(b.method) + " takes " + ArgKindName(m->arg));
                ctx.Pop();
            }
        }
        bindings.push_back(std::move(b));
        ctx.Pop();
    }
}

void CopyBindings(const std::vector<EventBinding>& src, std::vector<EventBinding>& dst,
                  const CopyContext& ctx) {
    dst = src;
    for (auto& b : dst)
        b.target.SetHandle(ctx.Map(b.target.handle()));
}

}  // namespace ph
