#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace ph {

// A signed duration counted in 100-nanosecond ticks, the unit of the game's local date-times.
// The difference of two date-times is a TimeSpan; arithmetic saturates at MinValue/MaxValue
// instead of wrapping around.
class TimeSpan {
  public:
    // Ticks in each unit.
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    // A span of `ticks` (zero by default).
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // The empty span and the longest spans either way.
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Durations from a number of units. The value is first rounded to whole milliseconds
    // (halves away from zero), so FromSeconds(1.0005) is 1.001 s. NaN gives Zero and values
    // beyond the range saturate; both are logged.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // The time from date-time `start` to date-time `end` (both in ticks): negative if end is
    // earlier.
    static TimeSpan Between(int64_t start, int64_t end);

    // The length in 100-nanosecond ticks.
    constexpr int64_t Ticks() const { return ticks_; }

    // Whole components; each carries the sign of the span (-1.5 s has Seconds -1, Milliseconds
    // -500).
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
    }

    // The whole span in one unit, with its fraction.
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    // The same length without its sign.
    TimeSpan Duration() const;

    // The standard text: an optional "-", whole days and "." only when there is a day, then
    // hh:mm:ss, then "." and seven digits of ticks only when there is a fraction of a second.
    // "00:00:00", "1.02:03:04", "-00:00:01.5000000".
    std::string ToString() const;

    // Negation, sums and differences (saturating), and ordering by length.
    TimeSpan operator-() const;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

  private:
    int64_t ticks_ = 0;
};

}  // namespace ph
