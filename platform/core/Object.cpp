/*
 * Gives each Object a slot at construction and releases it in the base destructor, so a handle
 * still resolves while derived destructors run.
 */
#include "platform/core/Object.h"

#include <vector>

namespace ph {
namespace {
using Slot = ObjectTable::Slot;
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

Object::Object() : handle_(ObjectTable::Register(this)) {}
Object::~Object() {
    ObjectTable::Unregister(handle_);
}

size_t ObjectTable::LiveCount() {
    return table().live;
}

Handle ObjectTable::Register(Object* object) {
    Table& t = table();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // Growth may move the vector's storage, so the pointer and count that Resolve reads must
        // be refreshed here.
        slots_ = t.slots.data();
        slotCount_ = t.slots.size();
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectTable::Unregister(Handle h) {
    Table& t = table();
    if (h.index >= t.slots.size()) return;
    Slot& s = t.slots[h.index];
    if (s.generation != h.generation) return;
    s.object = nullptr;
    // When the object in slot 5, generation 1, dies, the slot moves to 2 and handle {5, 1} stops
    // matching. Wrapping skips 0, the null generation.
    if (++s.generation == 0) s.generation = 1;
    t.freeSlots.push_back(h.index);
    --t.live;
}

}  // namespace ph
