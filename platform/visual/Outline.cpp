#include "platform/visual/Outline.h"

namespace ph {

PH_DEFINE_COMPONENT(Outline)

}  // namespace ph
