#include "platform/web/WebHaptics.h"

#include <emscripten.h>

#include <vector>

#include "platform/services/Haptics.h"
#include "platform/services/VibrationPattern.h"

namespace ph {
namespace {

// Browsers refuse a vibration, with a warning, until the player has touched the page.
// (JavaScript: not formatted.)
// clang-format off
EM_JS(void, PageVibrate, (const int* pattern, int count), {
    if (typeof navigator.vibrate !== "function") return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});
// clang-format on

}  // namespace

void WebHaptics::Open() {
    Haptics::SetOutput([next = Haptics::output()](const HapticEffect& effect) {
        const std::vector<int> pattern = VibrationPattern(effect);
        if (!pattern.empty()) PageVibrate(pattern.data(), int(pattern.size()));
        if (next) next(effect);
    });
}

}  // namespace ph
