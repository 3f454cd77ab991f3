#pragma once
// The one hash of the game and the engine: xxHash's 64-bit XXH3, the same on every platform and
// in every version of the library, so a hash printed by one build (the world digest) can be
// compared with another's. Tables of positions, change checks and digests all use it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#define XXH_STATIC_LINKING_ONLY  // the state's layout, so a Hasher lives on the stack
#define XXH_NAMESPACE ph_  // xxHash is compiled into ph_core (Hash.cpp) under names of its own
#include <xxhash.h>

namespace ph {

// The hash of `bytes` bytes at `data`.
uint64_t HashBytes(const void* data, size_t bytes);

// The hash of a text's bytes.
inline uint64_t HashText(std::string_view text) {
    return HashBytes(text.data(), text.size());
}

// The hash of a few values' bytes laid end to end: each a type without padding (numbers, enums,
// vectors and matrices of floats, pointers), whose bytes are its value.
template <class... T>
uint64_t HashOf(const T&... values) {
    static_assert((std::is_trivially_copyable_v<T> && ...), "HashOf takes plain values");
    unsigned char bytes[(sizeof(T) + ...)];
    size_t at = 0;
    ((std::memcpy(bytes + at, &values, sizeof values), at += sizeof values), ...);
    return HashBytes(bytes, sizeof bytes);
}

// A hash built up piece by piece, for what is walked rather than held in one place. It equals
// HashBytes over all the pieces' bytes one after another, so a list of unknown length goes in
// with its count (List), or two lists could trade items unseen.
class Hasher {
  public:
    Hasher();
    // Carries the hash on over `bytes` bytes at `data`.
    Hasher& Bytes(const void* data, size_t bytes);
    // Carries it on over one value (a type without padding, as HashOf takes).
    template <class T>
    Hasher& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "Hasher::Add takes plain values");
        return Bytes(&value, sizeof value);
    }
    // Carries it on over a list's length and then its items.
    template <class T>
    Hasher& List(const std::vector<T>& items) {
        Add(uint64_t(items.size()));
        return Bytes(items.data(), items.size() * sizeof(T));
    }
    // The hash of everything so far.
    uint64_t Value() const;

  private:
    XXH3_state_t state_;
};

}  // namespace ph
