/*
 * Defines a component that only carries authoring data, without any logic.
 */
#include "game/utility/IconControl.h"

#include "game/board/GridControl.h"

namespace ph {

PH_DEFINE_COMPONENT(IconControl)

}  // namespace ph
