#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Method.h"

namespace ph {

// Everything the engine knows about a component type: how to make, copy, dump and load one,
// its callable methods, and which per-frame callbacks it overrides.
struct TypeInfo {
    std::string name;
    uint16_t index = 0;                        // a small number of its own (ComponentCast)
    const std::type_info* cppType = nullptr;  // the class it describes
    Component* (*create)() = nullptr;  // null for abstract types
    void (*copy)(const Component& src, Component& dst, const CopyContext& ctx) = nullptr;
    Json (*dump)(Component& c) = nullptr;
    void (*load)(Component& c, const Json& fields, LoadContext& ctx) = nullptr;
    std::vector<std::string> (*fieldNames)(Component& c) = nullptr;
    bool (*isInstance)(const Component& c) = nullptr;
    MethodTable methods;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
    bool hasTriggerEnter = false;
    bool hasApplicationPause = false;
};

// Numbers type informations in the order they are made.
uint16_t NextTypeIndex();

template <class T>
concept HasMethods = requires(MethodBuilder<T>& m) {
    T::methods(m);
};

template <class T>
TypeInfo MakeTypeInfo(const char* name) {
    TypeInfo info;
    info.name = name;
    info.index = NextTypeIndex();
    info.cppType = &typeid(T);
    if constexpr (!std::is_abstract_v<T>) info.create = []() -> Component* { return new T(); };
    info.copy = [](const Component& src, Component& dst, const CopyContext& ctx) {
        CopyFields(static_cast<const T&>(src), static_cast<T&>(dst), ctx);
    };
    info.dump = [](Component& c) { return DumpFields(static_cast<T&>(c)); };
    info.load = [](Component& c, const Json& j, LoadContext& ctx) {
        LoadFields(j, static_cast<T&>(c), ctx, T::StaticType().name.c_str());
    };
    info.fieldNames = [](Component& c) {
        NameVisitor v;
        static_cast<T&>(c).fields(v);
        return v.names;
    };
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (HasMethods<T>) {
        MethodBuilder<T> builder(info.methods);
        T::methods(builder);
    }
    info.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    info.hasTriggerEnter =
        !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
    info.hasApplicationPause =
        !std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>;
    return info;
}

// Defines the reflection hooks that PH_COMPONENT declared.
#define PH_DEFINE_COMPONENT(T)                                        \
    const ::ph::TypeInfo& T::StaticType() {                           \
        static const ::ph::TypeInfo info = ::ph::MakeTypeInfo<T>(#T); \
        return info;                                                  \
    }                                                                 \
    const ::ph::TypeInfo& T::type() const {                           \
        return StaticType();                                          \
    }

// Component types by name, for content files and the scenario runner.
class TypeRegistry {
  public:
    static void Register(const TypeInfo& type);
    template <class T>
    static void Register() {
        Register(T::StaticType());
    }
    static const TypeInfo* Find(std::string_view name);
    static const std::vector<const TypeInfo*>& All();
};

// Registers the engine core's own component types (Transform).
void RegisterCoreTypes();

}  // namespace ph
