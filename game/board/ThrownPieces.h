#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

// Throws the pieces of a broken stone or box: each becomes a child of `parent` (the scene's top
// level when null), gets an impulse of r × 8 × p on its rigid body (r random in [1, 1.5], p a
// random point inside the unit sphere) and is destroyed after a random 0.5 to 1.5 seconds.
// The list is a copy: the pieces leave the parent whose children they were.
void ThrowPieces(std::vector<Transform*> pieces, Transform* parent);

}  // namespace ph
