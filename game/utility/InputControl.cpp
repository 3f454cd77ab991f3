#include "game/utility/InputControl.h"

namespace ph {

PH_DEFINE_COMPONENT(InputControl)

}  // namespace ph
