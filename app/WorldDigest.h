#pragma once
// A fingerprint of the whole live world, for determinism checks: two runs of the same script
// with the same seed must reach the same world, bit for bit.
#include <cstddef>
#include <string>

namespace ph {

// The live world as text: one line per active object (its path) followed by one line per
// component (type, then its dump with the enabled flag), in hierarchy order, roots in creation
// order, persistent objects included, templates left out.
struct WorldDigest {
    std::string text;
    size_t objects = 0;
    // "digest <16 hex digits of the text's hash (platform/core/Hash.h)> (<n> objects)".
    std::string Line() const;
};
WorldDigest DigestWorld();

}  // namespace ph
