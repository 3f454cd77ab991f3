#pragma once
// Value types shared by the game's components.
#include "platform/core/Enum.h"

namespace ph {

// Colour of a figure; indexes every per-colour list (templates, materials, effects).
PH_ENUM(CharacterColor, Red, Blue, Yellow, Green, Pink, Gray)
inline constexpr int kCharacterColorCount = 6;

// The figure family of a level: rigid objects, animated cube people, or buttons cut by scissors.
PH_ENUM(CharacterType, VariousObjects, Cubeman, Button)

// The eight directions of the board. Forward is world +z, Right is world +x.
PH_ENUM(GridDirection, None, Forward, Backward, Left, Right, ForwardLeft, ForwardRight,
        BackwardLeft, BackwardRight)

// Four-way facing of a figure's walk-back turn and of a sorter path.
PH_ENUM(Direction, None, Forward, Backward, Left, Right)

// The saved counters of the economy.
PH_ENUM(CurrencyType, money, pairs, keys)

// Passenger colours of the path mode.
PH_ENUM(ColorType, Blue, Red, Green, Yellow)

// Whether a sort point of the path mode holds a passenger.
PH_ENUM(SortPointStatus, Empty, Used)

}  // namespace ph
