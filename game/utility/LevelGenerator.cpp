/*
 * Defines a component that only stores generator settings, without any logic.
 */
#include "game/utility/LevelGenerator.h"

namespace ph {

PH_DEFINE_COMPONENT(LevelGenerator)

}  // namespace ph
