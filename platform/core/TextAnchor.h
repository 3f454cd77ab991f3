#pragma once
#include "platform/core/Enum.h"

namespace ph {

// Where a block of text sits: in its UI rectangle, or around a 3D text's position.
PH_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight)

}  // namespace ph
