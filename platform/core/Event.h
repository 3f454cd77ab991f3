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

struct EventBinding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    bool hasArg = false;  // a fixed argument from the scene; otherwise the event's own value
    MethodArg arg;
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

Json DumpBindings(const std::vector<EventBinding>& bindings);
void LoadBindings(const Json& j, std::vector<EventBinding>& bindings, LoadContext& ctx);
void CopyBindings(const std::vector<EventBinding>& src, std::vector<EventBinding>& dst,
                  const CopyContext& ctx);

// Events are written as a list of {"target": path, "component": type, "method": name, "arg": v}.
template <class... A>
struct FieldOps<EventOf<A...>> {
    static void Copy(const EventOf<A...>& src, EventOf<A...>& dst, const CopyContext& ctx) {
        CopyBindings(src.bindings, dst.bindings, ctx);
    }
    static Json Dump(const EventOf<A...>& e) { return DumpBindings(e.bindings); }
    static void Load(const Json& j, EventOf<A...>& e, LoadContext& ctx) {
        LoadBindings(j, e.bindings, ctx);
    }
};

}  // namespace ph
