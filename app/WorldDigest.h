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

// Where a world pinned earlier (a WorldDigest's text) and another first part, said for a person:
// the object, then the component and the field with both values ("Level/Canvas/Money:
// MoneyManager.levelEarned: pinned 10, now 20"), or the object or component that came or went.
// Empty when the two are the same.
std::string FirstDifference(const std::string& pinned, const std::string& now);

}  // namespace ph
