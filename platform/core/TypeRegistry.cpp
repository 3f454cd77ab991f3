#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {
std::vector<const TypeInfo*>& Types() {
    static std::vector<const TypeInfo*> types;
    return types;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo& type) {
    for (const TypeInfo* t : Types())
        if (t == &type) return;
    Types().push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    for (const TypeInfo* t : Types())
        if (t->name == name) return t;
    return nullptr;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    return Types();
}

void RegisterCoreTypes() {
    TypeRegistry::Register<Transform>();
}

}  // namespace ph
