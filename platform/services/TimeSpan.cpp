/*
 * Builds durations from fractional units, does saturating arithmetic on them and prints them as
 * text. The unit factories share FromUnits(), which goes through whole milliseconds to ticks,
 * while sums and differences work on the ticks directly.
 */
#include "platform/services/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"

namespace ph {
namespace {

// 922,337,203,685,477 ms, the largest count whose ticks still fit; it is below 2^53, so a double
// holds it exactly.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::kTicksPerMillisecond;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

// A difference overflows only when the signs differ, so subtracting a negative b can only pass the
// top, and a positive b the bottom.
int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t diff = 0;
    if (!__builtin_sub_overflow(a, b, &diff)) return diff;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

TimeSpan FromUnits(double value, double millisecondsPerUnit, const char* unit) {
    if (std::isnan(value)) {
        Log::Warning(std::string("TimeSpan from NaN ") + unit + " is zero");
        return TimeSpan::Zero();
    }
    // FromMinutes(0.5) gives 0.5 * 60,000 = 30,000 ms, which becomes 300,000,000 ticks.
    double milliseconds = std::round(value * millisecondsPerUnit);
    // Must come before the cast below, since converting an out-of-range double to an integer is
    // undefined. Infinities end here too.
    if (std::fabs(milliseconds) > static_cast<double>(kMaxMilliseconds)) {
        Log::Warning("TimeSpan of " + std::to_string(value) + " " + unit + " is out of range");
        return value > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return FromUnits(ms, 1, "milliseconds");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, 1e3, "seconds");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, 6e4, "minutes");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, 3.6e6, "hours");
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, 8.64e7, "days");
}

TimeSpan TimeSpan::Between(int64_t start, int64_t end) {
    return TimeSpan(SaturatingSub(end, start));
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart and negating it would overflow, so MinValue becomes
    // MaxValue, in Duration() as well.
    return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_);
}
TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingAdd(a.ticks_, b.ticks_));
}
TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingSub(a.ticks_, b.ticks_));
}

std::string TimeSpan::ToString() const {
    // Split before negating so that MinValue, which has no positive twin, still prints.
    int64_t days = ticks_ / kTicksPerDay;
    // Division truncates toward zero, so days and rest share the span's sign. For -15,000,000
    // ticks they are 0 and -15,000,000, which prints as "-00:00:01.5000000".
    int64_t rest = ticks_ % kTicksPerDay;
    const bool negative = ticks_ < 0;
    if (negative) {
        days = -days;
        rest = -rest;
    }
    const int hours = static_cast<int>(rest / kTicksPerHour);
    const int minutes = static_cast<int>(rest / kTicksPerMinute % 60);
    const int seconds = static_cast<int>(rest / kTicksPerSecond % 60);
    const int fraction = static_cast<int>(rest % kTicksPerSecond);

    // The longest text, "-10675199.02:48:05.4775808", has 26 characters, so no piece is cut off.
    char text[48];
    int n = 0;
    if (negative) text[n++] = '-';
    auto room = [&] { return sizeof text - static_cast<size_t>(n); };
    if (days != 0) n += std::snprintf(text + n, room(), "%lld.", static_cast<long long>(days));
    n += std::snprintf(text + n, room(), "%02d:%02d:%02d", hours, minutes, seconds);
    if (fraction != 0) std::snprintf(text + n, room(), ".%07d", fraction);
    return text;
}

}  // namespace ph
