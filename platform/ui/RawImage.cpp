/*
 * Defines the RawImage component, whose data and setter are inline.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(RawImage)

}  // namespace ph
