#pragma once
// Scene events: bindings written in content (target object + component type + method name, with
// an optional fixed argument) plus listeners added by code. A button's click, a slider's value
// change and the lives events are events.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Method.h"

namespace ph {

// A method argument in content: a boolean, a number (an integer stays one) or a text.
template <>
struct FieldOps<MethodArg> : PlainCopy<MethodArg> {
    static Json Dump(const MethodArg& a);
    static void Load(const Json& j, MethodArg& a, LoadContext& ctx);
};

// One listener written in content, called by name.
struct EventBinding {
    Ref<GameObject> target;        // the object whose component is called
    std::string component;         // the component's type name
    std::string method;            // the operation, by its name in that type's method table
    std::optional<MethodArg> arg;  // a fixed argument from the scene; none: the event's own value

    template <class V>
    void fields(V& v) {
        v("target", target);
        v("component", component);
        v("method", method);
        v("arg", arg);
    }
};

// Calls one binding; a dead target or a missing component is skipped with a logged line.
void CallBinding(const EventBinding& binding, const MethodArg& dynamicArg);

template <class... A>
class EventOf {
    static_assert(sizeof...(A) <= 1, "events carry at most one value");

  public:
    std::vector<EventBinding> bindings;

    void AddListener(std::function<void(A...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(A... value) {
        MethodArg arg = ToArg(value...);
        for (size_t i = 0; i < bindings.size(); ++i)
            CallBinding(bindings[i], arg);
        auto snapshot = listeners_;
        for (auto& fn : snapshot)
            fn(value...);
    }

  private:
    static MethodArg ToArg() { return {}; }
    static MethodArg ToArg(bool v) { return MethodArg::Bool(v); }
    static MethodArg ToArg(int v) { return MethodArg::Int(v); }
    static MethodArg ToArg(float v) { return MethodArg::Float(v); }
    static MethodArg ToArg(const std::string& v) { return MethodArg::String(v); }

    std::vector<std::function<void(A...)>> listeners_;
};

using Event = EventOf<>;

// Reads a list of bindings through their field list, then checks each against the method
// tables: the component type, the method and the argument's kind.
void LoadBindings(const Json& j, std::vector<EventBinding>& bindings, LoadContext& ctx);

// Events are written as a list of {"target": path, "component": type, "method": name, "arg": v};
// they copy and dump as their bindings' field lists do.
template <class... A>
struct FieldOps<EventOf<A...>> {
    using Bindings = FieldOps<std::vector<EventBinding>>;
    static void Copy(const EventOf<A...>& src, EventOf<A...>& dst, const CopyContext& ctx) {
        Bindings::Copy(src.bindings, dst.bindings, ctx);
    }
    static Json Dump(const EventOf<A...>& e) { return Bindings::Dump(e.bindings); }
    static void Load(const Json& j, EventOf<A...>& e, LoadContext& ctx) {
        LoadBindings(j, e.bindings, ctx);
    }
};

}  // namespace ph
