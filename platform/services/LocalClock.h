#pragma once
#include <cstdint>

#include "platform/services/TimeSpan.h"

namespace ph {

// "Now" as a local date-time in ticks (see DateTime.h). By default it follows the device clock
// and its local UTC offset; tests and the scenario runner can stop it at a chosen moment and move
// it, so real-time rules (lives coming back after half an hour) play out instantly and the same
// way every run.
class LocalClock {
  public:
    // The current local date-time: the device's, moved by any Advance, or the set moment.
    static int64_t Now();
    // The device's local date-time, ignoring any setting below.
    static int64_t SystemNow();

    // Stops the clock at `ticks` (clamped to the valid date range): Now() returns it until moved.
    static void SetNow(int64_t ticks);
    // Moves the clock: a set clock by exactly this much, the device clock by a lasting offset.
    static void Advance(int64_t ticks);
    // Advance by a span.
    static void Advance(TimeSpan span) { Advance(span.Ticks()); }
    // Back to the device clock with no offset.
    static void UseSystemClock();
    // True while the clock is stopped at a set moment.
    static bool isSet();
};

}  // namespace ph
