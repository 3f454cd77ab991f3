/*
 * Supplies the current local date-time in ticks, either from the system clock plus a stored offset
 * or from a fixed moment. g_set picks between the two, and Advance() changes whichever value is in
 * use. UseSystemClock() clears both, so an offset from before SetNow() does not come back.
 */
#include "platform/services/LocalClock.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/services/DateTime.h"

namespace ph {
namespace {

// Ticks from 0001-01-01 to the Unix epoch, 1970-01-01.
constexpr int64_t kUnixEpochTicks =
    (std::chrono::sys_days{std::chrono::year{1970} / std::chrono::January / 1} -
     std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1})
        .count() *
    TimeSpan::kTicksPerDay;
// 719,162 days of 864,000,000,000 ticks each.
static_assert(kUnixEpochTicks == 621'355'968'000'000'000);

bool g_set = false;
int64_t g_setTicks = 0;
int64_t g_offset = 0;

int64_t Clamp(int64_t ticks) {
    return std::clamp(ticks, kMinDateTicks, kMaxDateTicks);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

}  // namespace

int64_t LocalClock::SystemNow() {
    using namespace std::chrono;
    // Read once, so the time and its UTC offset describe the same instant.
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const int64_t utcTicks =
        duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
    // The offset of this moment, so a daylight-saving change moves "now" like a wall clock does.
    const time_t seconds =
        static_cast<time_t>(duration_cast<std::chrono::seconds>(sinceEpoch).count());
    struct tm local = {};
    // If the conversion fails the offset is 0, which gives UTC.
    const long offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    return Clamp(kUnixEpochTicks + utcTicks + offsetSeconds * TimeSpan::kTicksPerSecond);
}

int64_t LocalClock::Now() {
    if (g_set) return g_setTicks;
    return Clamp(SaturatingAdd(SystemNow(), g_offset));
}

void LocalClock::SetNow(int64_t ticks) {
    if (ticks != Clamp(ticks))
        Log::Warning("LocalClock::SetNow(" + std::to_string(ticks) +
                     ") is outside the date range; clamped");
    g_set = true;
    g_setTicks = Clamp(ticks);
}

// A set clock is clamped at once. The offset is only saturated, and Now() clamps the sum: two
// advances of 18,000,000,000 ticks (30 minutes) leave an offset of one hour.
void LocalClock::Advance(int64_t ticks) {
    if (g_set)
        g_setTicks = Clamp(SaturatingAdd(g_setTicks, ticks));
    else
        g_offset = SaturatingAdd(g_offset, ticks);
}

void LocalClock::UseSystemClock() {
    g_set = false;
    g_setTicks = 0;
    g_offset = 0;
}

bool LocalClock::isSet() {
    return g_set;
}

}  // namespace ph
