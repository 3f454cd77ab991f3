/*
 * Keeps a component type's callable methods, one entry per name, and fits arguments to them. An
 * entry's function reads at most the field of its own kind, so an argument of another kind must
 * pass through ConvertArg first. Lookups scan the list in order.
 */
#include "platform/core/Method.h"

#include <cmath>
#include <limits>

namespace ph {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
    }
    return "?";
}

void MethodTable::Add(MethodEntry entry) {
    for (auto& e : entries_) {
        if (e.name == entry.name) {  // a derived type's registration replaces the base's
            e = std::move(entry);
            return;
        }
    }
    entries_.push_back(std::move(entry));
}

// The result points into entries_, so a later Add may leave it dangling.
const MethodEntry* MethodTable::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool ConvertArg(const MethodArg& in, ArgKind want, MethodArg& out) {
    out = in;
    out.kind = want;
    if (in.kind == want || want == ArgKind::None) return true;
    if (in.kind == ArgKind::Int && want == ArgKind::Float) {
        out.f = static_cast<float>(in.i);
        return true;
    }
    // Only a whole number an int holds: 1.5e10 or 2.5 would be cut to another number.
    if (in.kind == ArgKind::Float && want == ArgKind::Int) {
        // A double holds the int limits exactly: 2147483648 is refused, where a float limit would
        // round up and admit it. NaN fails the first test.
        const double f = in.f;
        if (f != std::trunc(f) || f < std::numeric_limits<int>::min() ||
            f > std::numeric_limits<int>::max())
            return false;
        out.i = static_cast<int>(f);
        return true;
    }
    return false;
}

}  // namespace ph
