/*
 * Checks the conversion between calendar fields, tick counts and text. A tick is 100 ns and tick 0
 * is midnight on 1 January of year 1. Known dates pin the scale, a random round trip covers the
 * whole range, and the text cases fix which spellings parse.
 */
#include "platform/services/DateTime.h"

#include <gtest/gtest.h>

#include <random>

namespace ph {
namespace {

TEST(DateTime, KnownDates) {
    EXPECT_EQ(DateTicks(1, 1, 1), 0);
    EXPECT_EQ(DateTicks(1970, 1, 1), 621'355'968'000'000'000);
    EXPECT_EQ(DateTicks(2024, 1, 1), 638'396'640'000'000'000);
    // 31 + 29 days lead to 1 March, and 12:30:15.250 adds 45,015.25 s, or 450,152,500,000 ticks.
    EXPECT_EQ(DateTicks(2024, 3, 1, 12, 30, 15, 250),
              638'448'930'152'500'000);  // 2024 is a leap year: 60 days after New Year
    // A millisecond is 10,000 ticks, so the last one of the range starts 9,999 ticks before the
    // maximum.
    EXPECT_EQ(DateTicks(9999, 12, 31, 23, 59, 59, 999), kMaxDateTicks - 9'999);
}

TEST(DateTime, InvalidFieldsAreRefused) {
    // The result is an optional, so these checks ask whether a value exists, not whether it is
    // nonzero. Year 2000 is a leap year because 400 divides it; 1900 is not, as 100 divides it but
    // 400 doesn't.
    EXPECT_TRUE(DateTicks(2024, 2, 29));
    EXPECT_TRUE(DateTicks(2000, 2, 29));
    EXPECT_FALSE(DateTicks(2023, 2, 29));
    EXPECT_FALSE(DateTicks(1900, 2, 29));
    EXPECT_FALSE(DateTicks(0, 12, 31));
    EXPECT_FALSE(DateTicks(10000, 1, 1));
    EXPECT_FALSE(DateTicks(2024, 13, 1));
    EXPECT_FALSE(DateTicks(2024, 4, 31));
    EXPECT_FALSE(DateTicks(2024, 1, 1, 24));
    EXPECT_FALSE(DateTicks(2024, 1, 1, 0, 60));
    EXPECT_FALSE(DateTicks(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTicks(2024, 1, 1, 0, 0, 0, 1000));
}

TEST(DateTime, DateOfIsTheInverse) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> any(kMinDateTicks, kMaxDateTicks);
    for (int i = 0; i < 20000; ++i) {
        // The first two rounds force the ends of the range, which random draws would hardly ever
        // hit. The fixed seed repeats the same draws on each run.
        const int64_t t = i == 0 ? kMinDateTicks : i == 1 ? kMaxDateTicks : any(rng);
        const DateParts p = DateOf(t);
        // Milliseconds are left out, so everything below a second must come back through
        // subsecondTicks.
        std::optional<int64_t> back = DateTicks(p.year, p.month, p.day, p.hour, p.minute, p.second);
        ASSERT_TRUE(back) << t;
        ASSERT_EQ(*back + p.subsecondTicks, t);
    }
}

TEST(DateTime, TextRoundTrip) {
    const int64_t t = *DateTicks(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(FormatDateTime(t), "2024-02-29T13:05:09");
    EXPECT_EQ(FormatDateTime(t + 1), "2024-02-29T13:05:09.0000001");
    EXPECT_EQ(FormatDateTime(kMinDateTicks), "0001-01-01T00:00:00");

    struct Case {
        const char* text;
        int64_t ticks;
    };
    // Missing parts count as zero: without its seconds, 13:05 lies 9 s before t. A fraction of .5
    // is 5,000,000 ticks.
    const Case good[] = {
        {"2024-02-29T13:05:09", t},
        {"2024-02-29 13:05:09", t},
        {"2024-02-29T13:05", t - 9 * 10'000'000},
        {"2024-02-29", *DateTicks(2024, 2, 29)},
        {"2024-02-29T13:05:09.5", t + 5'000'000},
        {"2024-02-29T13:05:09.0000001", t + 1},
    };
    for (const Case& c : good) {
        int64_t ticks = -1;
        EXPECT_TRUE(TryParseDateTime(c.text, ticks)) << c.text;
        EXPECT_EQ(ticks, c.ticks) << c.text;
    }
    for (const char* bad :
         {"", "2024-2-29", "2023-02-29", "2024-02-29T", "2024-02-29T13", "2024-02-29T13:05:09.",
          "2024-02-29T13:05:09.12345678", "2024-02-29T25:00", "2024-02-29x", " 2024-02-29"}) {
        // Starting from -1 shows that a refused text sets the result to 0 instead of leaving it
        // alone.
        int64_t ticks = -1;
        EXPECT_FALSE(TryParseDateTime(bad, ticks)) << bad;
        EXPECT_EQ(ticks, 0) << bad;
    }
}

}  // namespace
}  // namespace ph
