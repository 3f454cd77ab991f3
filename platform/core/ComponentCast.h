#pragma once
// The component type test behind GetComponent<T> and the scene searches, which ask "is this
// component a T?" of many components every frame. dynamic_cast answers by walking the class
// hierarchy's type names, comparing strings on this toolchain; the answer depends only on the
// component's exact type, so it is worked out once per exact type and T, and looked up after.
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/core/Component.h"

namespace ph {
namespace detail {

// What is known of "exact type i is a T": 0 not yet asked, 1 yes, -1 no.
template <class T>
struct TypeTest {
    static inline std::atomic<int8_t> known[kTypeSlots];
};

}  // namespace detail

// `c` as a T, or null when it is not one (as dynamic_cast<T*>).
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        uint16_t index = c->typeIndex();
        if (index >= kTypeSlots) return dynamic_cast<T*>(c);
        std::atomic<int8_t>& known = detail::TypeTest<std::remove_cv_t<T>>::known[index];
        int8_t answer = known.load(std::memory_order_relaxed);
        if (answer == 0) {
            answer = dynamic_cast<T*>(c) ? 1 : -1;
            known.store(answer, std::memory_order_relaxed);
        }
        return answer > 0 ? static_cast<T*>(c) : nullptr;
    }
}

}  // namespace ph
