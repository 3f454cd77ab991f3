/*
 * Blends a local scale linearly over several frames, checking the target again after each wait
 * because it may have gone meanwhile.
 */
#include "game/ui/UiScaleLeg.h"

namespace ph {

Routine UiScaleLeg(Ref<GameObject> target, Vector3 from, Vector3 to, float rate) {
    float t = 0;
    do {
        if (!target) co_return;
        t += Time::unscaledDeltaTime() * rate;
        // At rate 6 with 0.05 s frames, t runs 0.3, 0.6, 0.9, 1.2; the clamp makes the fourth
        // frame land on the end scale.
        target->transform().localScale = math::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
        co_await EndOfFrame{};
    } while (t <= 1);
}

Routine UiScaleLeg(Ref<GameObject> target, Vector3 to, float rate) {
    if (!target) co_return;
    co_await UiScaleLeg(target, target->transform().localScale, to, rate);
}

}  // namespace ph
