#pragma once
#include <cstddef>
#include <cstdint>

namespace ph {

// A generational handle: the index of a slot in the object table and the generation the slot had
// when the object was registered. A slot's generation moves on when its object dies, so an old
// handle can never reach a newer object.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is the null handle
    bool operator==(const Handle&) const = default;
    bool IsNull() const { return generation == 0; }
};

// Base of everything a Ref can point at: game objects and components.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return handle_; }

  protected:
    Object();

  private:
    Handle handle_;
};

// The table that turns handles back into live objects.
class ObjectTable {
  public:
    // Inline: every Ref read comes here, many times a frame.
    static Object* Resolve(Handle h) {
        if (h.index >= slotCount_) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

    // One slot of the table: its object, and its generation (never 0, so a null handle
    // matches no slot).
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

  private:
    friend class Object;
    static Handle Register(Object* object);
    static void Unregister(Handle h);
    // The table's slots as Resolve reads them, updated whenever the table grows.
    static inline const Slot* slots_ = nullptr;
    static inline size_t slotCount_ = 0;
};

}  // namespace ph
