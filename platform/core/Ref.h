#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace ph {

// Thrown when game code goes through a Ref whose target is gone. The engine catches it at the
// callback that caused it and logs a line, so one broken reference never stops the game.
class NullReferenceError : public std::runtime_error {
  public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A reference to an object or component that reads as null once its target is destroyed.
// Fields that point at other objects are Refs; raw pointers live only inside one call.
template <class T>
class Ref {
  public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(ObjectTable::Resolve(handle_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // Two references are equal when they reach the same live object (or both reach nothing).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    Handle handle() const { return handle_; }
    void SetHandle(Handle h) { handle_ = h; }

  private:
    T* Checked() const {
        T* p = get();
        if (!p)
            throw NullReferenceError("a reference was followed to an object that does not exist");
        return p;
    }
    Handle handle_;
};

// A reference to a template (a hidden hierarchy kept to be copied). It behaves as a Ref; content
// files resolve it by template name instead of by object path.
template <class T>
class TemplateRef : public Ref<T> {
  public:
    using Ref<T>::Ref;
    TemplateRef(const Ref<T>& r) : Ref<T>(r) {}
};

// Checked downcast of a reference: null unless the target really is a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace ph
