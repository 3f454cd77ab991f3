#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ph {

// Date-times are plain int64 tick counts: 100-nanosecond ticks since 0001-01-01 00:00 on the
// proleptic Gregorian calendar, in local time. They are saved as decimal text and compared and
// subtracted as numbers; these helpers turn them into calendar dates and back.

// The earliest date-time, 0001-01-01 00:00:00 (also "no date set").
constexpr int64_t kMinDateTicks = 0;
// The last tick of 9999-12-31.
constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;

// A date-time broken into calendar fields; `subsecondTicks` is the part below one second.
struct DateParts {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int subsecondTicks = 0;
};

// The ticks of a calendar date and time, or nothing when a field is out of range (years 1 to
// 9999, real month lengths, leap days included).
std::optional<int64_t> DateTicks(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0, int millisecond = 0);
// The calendar fields of `ticks` (clamped to the valid range).
DateParts DateOf(int64_t ticks);

// "2024-02-29T13:05:09", with ".fffffff" appended when there is a fraction of a second.
std::string FormatDateTime(int64_t ticks);
// Reads "YYYY-MM-DD", optionally followed by "T" or a space and "HH:MM", ":SS" and ".f" to
// ".fffffff". False (and `ticks` 0) for anything else.
bool TryParseDateTime(std::string_view text, int64_t& ticks);

}  // namespace ph
