#pragma once
// The callable names of a component type: delayed calls, scene event bindings and the scenario
// runner's `call` reach operations through this table.
//
//   template <class M> static void methods(M& m) {
//       m("CheckGameWin", &GridManager::CheckGameWin);
//       m("SetSound", &SoundManager::SetSound);  // one bool, int, float or text argument
//   }
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ph {

class Component;

enum class ArgKind { None, Bool, Int, Float, String };

// An argument for a method call by name (from a scene binding, a script or a slider).
struct MethodArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;

    static MethodArg Bool(bool v) {
        MethodArg a;
        a.kind = ArgKind::Bool;
        a.b = v;
        return a;
    }
    static MethodArg Int(int v) {
        MethodArg a;
        a.kind = ArgKind::Int;
        a.i = v;
        return a;
    }
    static MethodArg Float(float v) {
        MethodArg a;
        a.kind = ArgKind::Float;
        a.f = v;
        return a;
    }
    static MethodArg String(std::string v) {
        MethodArg a;
        a.kind = ArgKind::String;
        a.s = std::move(v);
        return a;
    }
};

const char* ArgKindName(ArgKind kind);

struct MethodEntry {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

class MethodTable {
  public:
    void Add(MethodEntry entry);
    const MethodEntry* Find(std::string_view name) const;
    const std::vector<MethodEntry>& entries() const { return entries_; }

  private:
    std::vector<MethodEntry> entries_;
};

template <class T>
class MethodBuilder {
  public:
    explicit MethodBuilder(MethodTable& table) : table_(table) {}

    template <class C, class R>
    void operator()(const char* name, R (C::*fn)()) {
        Add(name, ArgKind::None, [fn](Component& c, const MethodArg&) { (Self(c).*fn)(); });
    }
    template <class C, class R>
    void operator()(const char* name, R (C::*fn)(bool)) {
        Add(name, ArgKind::Bool, [fn](Component& c, const MethodArg& a) { (Self(c).*fn)(a.b); });
    }
    template <class C, class R>
    void operator()(const char* name, R (C::*fn)(int)) {
        Add(name, ArgKind::Int, [fn](Component& c, const MethodArg& a) { (Self(c).*fn)(a.i); });
    }
    template <class C, class R>
    void operator()(const char* name, R (C::*fn)(float)) {
        Add(name, ArgKind::Float, [fn](Component& c, const MethodArg& a) { (Self(c).*fn)(a.f); });
    }
    template <class C, class R>
    void operator()(const char* name, R (C::*fn)(std::string)) {
        Add(name, ArgKind::String, [fn](Component& c, const MethodArg& a) { (Self(c).*fn)(a.s); });
    }
    template <class C, class R>
    void operator()(const char* name, R (C::*fn)(const std::string&)) {
        Add(name, ArgKind::String, [fn](Component& c, const MethodArg& a) { (Self(c).*fn)(a.s); });
    }

  private:
    static T& Self(Component& c) { return static_cast<T&>(c); }
    void Add(const char* name, ArgKind kind, std::function<void(Component&, const MethodArg&)> fn) {
        table_.Add({name, kind, std::move(fn)});
    }
    MethodTable& table_;
};

// Converts an argument to the kind a method takes: int and float convert into each other, a float
// into an int only when it is a whole number an int holds. False when it does not convert.
bool ConvertArg(const MethodArg& in, ArgKind want, MethodArg& out);

}  // namespace ph
