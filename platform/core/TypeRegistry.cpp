/*
 * Hands out type numbers and keeps the list of registered component types, which is searched by
 * address when registering and by name when looking up.
 */
#include <atomic>

#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {
std::vector<const TypeInfo*>& Types() {
    // Built on first use, so registering works even during static initialization.
    static std::vector<const TypeInfo*> types;
    return types;
}
}  // namespace

uint16_t NextTypeIndex() {
    static std::atomic<uint16_t> next{0};
    uint16_t index = next.fetch_add(1);
    // Types beyond the limit all share the number kTypeSlots, so that value does not identify a
    // type.
    return index < kTypeSlots ? index : kTypeSlots;
}

void TypeRegistry::Register(const TypeInfo& type) {
    for (const TypeInfo* t : Types())
        if (t == &type) return;
    Types().push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    // Names are not checked for duplicates on registration; the type registered first wins.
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
