#pragma once
#include <vector>

#include "platform/core/Engine.h"

namespace ph {

// The first component of type T on an active object, in creation order (templates excluded).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& o : Engine::Get().objects()) {
        if (!o || (includeInactive ? o->isTemplate() : !o->activeInHierarchy())) continue;
        if (T* c = o->template GetComponent<T>()) return c;
    }
    return nullptr;
}

// Every component of type T on active objects, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& o : Engine::Get().objects()) {
        if (!o || (includeInactive ? o->isTemplate() : !o->activeInHierarchy())) continue;
        for (const auto& c : o->components())
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

}  // namespace ph
