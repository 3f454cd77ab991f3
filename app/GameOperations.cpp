/*
 * Finds an operation in the reflected method tables, picks its target at once and queues the call
 * for the engine to run later. The answer therefore tells that a call was queued, not that it ran.
 */
#include "app/GameOperations.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace ph {

bool PostGameOperation(std::string_view typeName, std::string_view method) {
    std::string what = std::string(typeName) + "." + std::string(method);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    const MethodEntry* entry = type ? type->methods.Find(method) : nullptr;
    // The queued call passes an empty MethodArg, so an operation that takes an argument is
    // refused.
    if (!entry || entry->arg != ArgKind::None) {
        Log::Warning("The game has no operation " + what);
        return false;
    }
    Component* target = nullptr;
    for (const auto& object : Engine::Get().objects()) {
        if (!object || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components())
            if (type->isInstance(*c) && c->isEnabled()) {
                target = c.get();
                break;
            }
        if (target) break;
    }
    if (!target) {
        Log::Info("No " + std::string(typeName) + " in this scene for " + what);
        return false;
    }
    // The caller's string_view may be gone when the call runs, so the name is copied; the target
    // is asked for again through the Ref.
    Ref<Component> ref(target);
    std::string name(method);
    Engine::Get().Post([ref, type, name] {
        Component* c = ref.get();
        const MethodEntry* e = type->methods.Find(name);
        if (!c || !e) return;
        Engine::Get().Guard(*c, name.c_str(), [&] { e->call(*c, MethodArg{}); });
    });
    return true;
}

}  // namespace ph
