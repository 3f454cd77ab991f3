/*
 * Defines the Image component, whose data and setters are inline.
 */
#include "platform/ui/Image.h"

#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(Image)

}  // namespace ph
