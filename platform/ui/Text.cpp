/*
 * Defines the Text component, whose members are all inline in the header.
 */
#include "platform/ui/Text.h"

#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(Text)

}  // namespace ph
