/*
 * Checks a signed duration counted in 100 ns ticks: its text, its split into components, its
 * totals, its creation from fractional units and its arithmetic. Results that don't fit are
 * expected to stop at the smallest or largest span instead of wrapping. Expected values are mostly
 * built from the tick constants below, so the sums can be read as days, hours and seconds.
 */
#include "platform/services/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace ph {
namespace {

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kHour = TimeSpan::kTicksPerHour;
constexpr int64_t kDay = TimeSpan::kTicksPerDay;

TEST(TimeSpan, StandardText) {
    struct Case {
        int64_t ticks;
        const char* text;
    };
    // Days and their dot appear when there is at least a whole day, and seven fraction digits when
    // the ticks don't make a whole second. The sign stands in front of the whole text: -15 *
    // kSecond / 10 is -1.5 s. The INT64_MIN row ends one tick further out than INT64_MAX, so it
    // can't be printed by negating first.
    const Case cases[] = {
        {0, "00:00:00"},
        {kHour, "01:00:00"},
        {30 * 60 * kSecond, "00:30:00"},
        {kDay + 2 * kHour + 3 * 60 * kSecond + 4 * kSecond, "1.02:03:04"},
        {-15 * kSecond / 10, "-00:00:01.5000000"},
        {1, "00:00:00.0000001"},
        {-1, "-00:00:00.0000001"},
        {-(kDay + 1), "-1.00:00:00.0000001"},
        {59 * 60 * kSecond + 59 * kSecond + 9'990'000, "00:59:59.9990000"},
        {123 * kDay, "123.00:00:00"},
        {INT64_MAX, "10675199.02:48:05.4775807"},
        {INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text) << c.ticks;
}

TEST(TimeSpan, ComponentsCarryTheSign) {
    TimeSpan span(kDay + 2 * kHour + 3 * 60 * kSecond + 4 * kSecond + 5 * 10'000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);

    TimeSpan back = -span;
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Milliseconds(), -5);
    // -1.5 s splits towards zero into -1 s and -500 ms, not into -2 s and +500 ms.
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Seconds(), -1);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Milliseconds(), -500);
}

// Equality is meant to be exact: a total a hair under 45 would fall short of a 45-minute period.
TEST(TimeSpan, TotalsAreExactForWholeUnits) {
    // The lives countdown compares elapsed minutes with whole recovery periods.
    EXPECT_EQ(TimeSpan(45 * 60 * kSecond).TotalMinutes(), 45.0);
    EXPECT_EQ(TimeSpan(95 * 60 * kSecond).TotalMinutes(), 95.0);
    EXPECT_EQ(TimeSpan(kDay * 3).TotalDays(), 3.0);
    EXPECT_EQ(TimeSpan(kHour * 5 / 2).TotalHours(), 2.5);
    EXPECT_EQ(TimeSpan(-15 * kSecond / 10).TotalSeconds(), -1.5);
    EXPECT_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, FromUnitsRoundsToWholeMilliseconds) {
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    // Input is rounded to milliseconds before it becomes ticks. 1.0005 s is 1000.5 ms, rounded to
    // 1001 ms or 10,010,000 ticks; 1799.9833 s is 1,799,983.3 ms, rounded down to 1,799,983 ms.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromSeconds(1.0005), 10'010'000},    // half a millisecond goes up
        {TimeSpan::FromSeconds(-1.0005), -10'010'000},  // and away from zero when negative
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(1799.9833), 17'999'830'000},
        {TimeSpan::FromMilliseconds(2.5), 30'000},
        {TimeSpan::FromMinutes(30), 30 * 60 * kSecond},
        {TimeSpan::FromMinutes(0.5), 30 * kSecond},
        {TimeSpan::FromHours(1), kHour},
        {TimeSpan::FromDays(-2), -2 * kDay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.Ticks(), c.ticks);
}

TEST(TimeSpan, BadValuesSaturateWithAWarning) {
    // Emptied first because the test counts lines: one warning for each of the three bad values.
    Log::Clear();
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromMinutes(-std::numeric_limits<double>::infinity()),
              TimeSpan::MinValue());
    EXPECT_EQ(Log::Lines().size(), 3u);
}

TEST(TimeSpan, ArithmeticSaturatesAndCompares) {
    TimeSpan a = TimeSpan::FromMinutes(30), b = TimeSpan::FromSeconds(1);
    EXPECT_EQ((a - b).ToString(), "00:29:59");
    EXPECT_EQ((b - a).ToString(), "-00:29:59");
    EXPECT_EQ((b - a).Duration(), a - b);
    TimeSpan c = a;
    // 30 min + 1 s - 30 min leaves 1 s, which is b.
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    EXPECT_LT(b, a);
    EXPECT_GT(a, -a);

    EXPECT_EQ(TimeSpan::MaxValue() + b, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - b, TimeSpan::MinValue());
    // The exact negation would be one tick beyond the largest span, so it saturates.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    // Between goes from the first argument to the second: 40 - 100 = -60.
    EXPECT_EQ(TimeSpan::Between(100, 40).Ticks(), -60);
    EXPECT_EQ(TimeSpan::Between(INT64_MIN, INT64_MAX), TimeSpan::MaxValue());
}

}  // namespace
}  // namespace ph
