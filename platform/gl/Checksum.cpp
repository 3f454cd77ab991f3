/*
 * Folds bytes into a running hash, eight at a time, then the last zero to seven singly.
 */
#include "platform/gl/Checksum.h"

#include <cstring>

namespace ph {

uint64_t ChecksumBytes(uint64_t h, const void* data, size_t bytes) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t w;
        // memcpy reads the word whatever the alignment of `data`.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < bytes; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h ^ bytes;
}

}  // namespace ph
