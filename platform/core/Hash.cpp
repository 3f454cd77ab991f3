#include "platform/core/Hash.h"

// xxHash's functions themselves, once, in this file.
#define XXH_IMPLEMENTATION
#include <xxhash.h>

namespace ph {

uint64_t HashBytes(const void* data, size_t bytes) {
    return XXH3_64bits(data, bytes);
}

Hasher::Hasher() {
    XXH3_INITSTATE(&state_);
    XXH3_64bits_reset(&state_);
}

Hasher& Hasher::Bytes(const void* data, size_t bytes) {
    XXH3_64bits_update(&state_, data, bytes);
    return *this;
}

uint64_t Hasher::Value() const {
    return XXH3_64bits_digest(&state_);
}

}  // namespace ph
