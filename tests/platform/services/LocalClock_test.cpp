/*
 * Checks the game's local clock in its two modes: set to a fixed moment, where it stands still
 * until advanced, and following the system clock, possibly with an offset. The clock is static
 * state, so the fixture returns it to the system clock before and after a test. The zone test
 * changes TZ for the process and compares two readings of the same clock.
 */
#include "platform/services/LocalClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/DateTime.h"

namespace ph {
namespace {

class LocalClockTest : public ::testing::Test {
  protected:
    void SetUp() override { LocalClock::UseSystemClock(); }
    void TearDown() override { LocalClock::UseSystemClock(); }
};

TEST_F(LocalClockTest, SetAndAdvance) {
    const int64_t start = *DateTicks(2024, 6, 1, 9, 0, 0);
    LocalClock::SetNow(start);
    EXPECT_TRUE(LocalClock::isSet());
    EXPECT_EQ(LocalClock::Now(), start);
    EXPECT_EQ(LocalClock::Now(), start);  // a set clock stands still
    LocalClock::Advance(TimeSpan::FromMinutes(95));
    EXPECT_EQ(FormatDateTime(LocalClock::Now()), "2024-06-01T10:35:00");
    LocalClock::Advance(-TimeSpan::kTicksPerHour);  // a clock set back, as a player might
    EXPECT_EQ(FormatDateTime(LocalClock::Now()), "2024-06-01T09:35:00");

    LocalClock::UseSystemClock();
    EXPECT_FALSE(LocalClock::isSet());
    // Real time can't be predicted, so a date safely in the past serves as the lower bound.
    EXPECT_GT(LocalClock::Now(), *DateTicks(2020, 1, 1));
}

TEST_F(LocalClockTest, AdvancingTheSystemClockKeepsItRunning) {
    LocalClock::Advance(TimeSpan::FromDays(2));
    // The two readings are taken a moment apart, so the two-day shift is checked to within a
    // second.
    const int64_t shifted = LocalClock::Now() - LocalClock::SystemNow();
    EXPECT_NEAR(static_cast<double>(shifted), static_cast<double>(2 * TimeSpan::kTicksPerDay),
                static_cast<double>(TimeSpan::kTicksPerSecond));
    // An offset alone doesn't make the clock a set one; it goes on running with the system time.
    EXPECT_FALSE(LocalClock::isSet());
}

TEST_F(LocalClockTest, OutOfRangeIsClampedAndLogged) {
    Log::Clear();
    LocalClock::SetNow(-5);
    EXPECT_EQ(LocalClock::Now(), kMinDateTicks);
    EXPECT_EQ(Log::Lines().size(), 1u);
    LocalClock::SetNow(kMaxDateTicks);
    // The maximum date plus the largest span doesn't fit in 64 bits, so a plain addition would
    // overflow before it could be clamped.
    LocalClock::Advance(TimeSpan::MaxValue());
    EXPECT_EQ(LocalClock::Now(), kMaxDateTicks);
}

// Sets the process time zone for one scope.
class TimeZone {
  public:
    explicit TimeZone(const char* tz) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        // tzset then makes the C library read the new value.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // Puts the earlier value back. The optional keeps a TZ that was unset apart from one that was
    // set but empty, so the former is removed again.
    ~TimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::optional<std::string> old_;
};

TEST_F(LocalClockTest, SystemClockIsLocalTime) {
    int64_t utc = 0, east = 0;
    {
        TimeZone zone("UTC0");
        utc = LocalClock::SystemNow();
        const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        // The ticks of 1970-01-01 plus the Unix seconds give UTC on the tick scale. Two seconds
        // allow for the dropped fraction and the time between the readings.
        EXPECT_NEAR(
            static_cast<double>(utc),
            static_cast<double>(*DateTicks(1970, 1, 1) + unixSeconds * TimeSpan::kTicksPerSecond),
            2.0 * TimeSpan::kTicksPerSecond);
    }
    {
        // POSIX zone strings count hours west of Greenwich as positive, hence the minus sign for a
        // zone in the east.
        TimeZone zone("XYZ-5:30");  // 5 h 30 east of Greenwich, no daylight saving
        east = LocalClock::SystemNow();
    }
    EXPECT_NEAR(static_cast<double>(east - utc), 5.5 * TimeSpan::kTicksPerHour,
                2.0 * TimeSpan::kTicksPerSecond);
}

}  // namespace
}  // namespace ph
