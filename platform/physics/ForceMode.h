#pragma once
#include "platform/core/Enum.h"

namespace ph {

// How AddForce and AddTorque read their vector:
// Force - newtons (or newton metres), spread over the next physics step, scaled by 1/mass;
// Impulse - an instant kick in newton seconds, scaled by 1/mass;
// VelocityChange - an instant change of velocity, whatever the mass;
// Acceleration - spread over the next physics step, whatever the mass.
PH_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)

}  // namespace ph
