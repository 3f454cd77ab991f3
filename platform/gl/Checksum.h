#pragma once
#include <cstddef>
#include <cstdint>

namespace ph {

// Running 64-bit checksums that tell whether something changed since it was last looked at. They
// are for comparing within one run, never for storing.
constexpr uint64_t kChecksumStart = 0xcbf29ce484222325ull;

// `h` carried on over `bytes` bytes at `data`.
uint64_t ChecksumBytes(uint64_t h, const void* data, size_t bytes);

// `h` carried on over one value's bytes (a type without padding).
template <class T>
uint64_t ChecksumOf(uint64_t h, const T& value) {
    return ChecksumBytes(h, &value, sizeof value);
}

}  // namespace ph
