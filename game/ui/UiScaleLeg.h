#pragma once
#include "platform/core/Core.h"

namespace ph {

// One leg of a UI scale effect: the local scale of `target` goes from A (its scale when the leg
// begins, unless `from` is given) to `to` at `rate` legs per second of unscaled time, so it runs
// at full speed while the game time scale is 0. Each frame t grows by the unscaled frame time x
// rate, the scale is the blend at t clamped to [0, 1], and the leg waits for the end of the
// frame; it ends after the frame in which t passed 1, exactly on `to`. Ends quietly when the
// target goes.
Routine UiScaleLeg(Ref<GameObject> target, Vector3 to, float rate);
Routine UiScaleLeg(Ref<GameObject> target, Vector3 from, Vector3 to, float rate);

}  // namespace ph
