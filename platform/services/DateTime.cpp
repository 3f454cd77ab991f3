/*
 * Converts between calendar dates, text and a 64-bit count of ticks from the start of 0001-01-01,
 * with no time zone. Parsing checks the shape of the text and leaves the ranges to DateTicks,
 * which refuses impossible dates; formatting goes through DateOf, which clamps instead of failing.
 * Seven fraction digits hold one second's ticks exactly.
 */
#include "platform/services/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/services/TimeSpan.h"

namespace ph {
namespace {

// Calendar dates through the standard civil calendar, counted in days from 0001-01-01.
constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1} / std::chrono::January / 1};

// The date, or nothing when it is no real date (month lengths and leap days as the calendar has
// them).
std::optional<std::chrono::year_month_day> CivilDate(int y, int m, int d) {
    // Checked before the casts: chrono keeps a month or day in a small unsigned type, where a
    // negative or large number could turn into a valid one.
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{y},
                                           std::chrono::month{static_cast<unsigned>(m)},
                                           std::chrono::day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

// The date must be a real one, as CivilDate ensures. 0001-01-01 gives 0 and 0001-02-01 gives 31.
int64_t DaysFromCivil(const std::chrono::year_month_day& date) {
    return (std::chrono::sys_days{date} - kFirstDay).count();
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    const std::chrono::year_month_day date{kFirstDay + std::chrono::days{days}};
    y = static_cast<int>(date.year());
    m = static_cast<int>(static_cast<unsigned>(date.month()));
    d = static_cast<int>(static_cast<unsigned>(date.day()));
}

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, size_t& pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    // from_chars alone would take a minus sign or stop early at a letter, so every character is
    // checked first. On failure pos and out keep their values.
    for (size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    pos += width;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<int64_t> DateTicks(int year, int month, int day, int hour, int minute, int second,
                                 int millisecond) {
    // Hour 24 and a leap second (60) are refused too.
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const std::optional<std::chrono::year_month_day> date = CivilDate(year, month, day);
    if (!date) return std::nullopt;
    return DaysFromCivil(*date) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

DateParts DateOf(int64_t ticks) {
    // Ticks out of range become the nearest end, so there is no failure to report.
    ticks = std::clamp(ticks, kMinDateTicks, kMaxDateTicks);
    DateParts p;
    CivilFromDays(ticks / TimeSpan::kTicksPerDay, p.year, p.month, p.day);
    const int64_t rest = ticks % TimeSpan::kTicksPerDay;
    p.hour = static_cast<int>(rest / TimeSpan::kTicksPerHour);
    // Whole minutes since midnight, less the full hours: 13:45 is minute 825, and 825 % 60 is 45.
    p.minute = static_cast<int>(rest / TimeSpan::kTicksPerMinute % 60);
    p.second = static_cast<int>(rest / TimeSpan::kTicksPerSecond % 60);
    p.subsecondTicks = static_cast<int>(rest % TimeSpan::kTicksPerSecond);
    return p;
}

std::string FormatDateTime(int64_t ticks) {
    const DateParts p = DateOf(ticks);
    char text[40];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month,
                          p.day, p.hour, p.minute, p.second);
    // Left out on a whole second. Leading zeros carry the value: 1 tick is .0000001, while 5000000
    // ticks are .5000000.
    if (p.subsecondTicks != 0)
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n), ".%07d", p.subsecondTicks);
    return text;
}

bool TryParseDateTime(std::string_view text, int64_t& ticks) {
    // A failed parse leaves 0 here, not the caller's old value.
    ticks = 0;
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, fraction = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d))
        return false;
    // A date alone means midnight. A time needs hours and minutes; seconds may be left out, and a
    // fraction can follow only them.
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return false;
        ++pos;
        if (!Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi))
            return false;
        if (pos < text.size() && (!Expect(text, pos, ':') || !Digits(text, pos, 2, s)))
            return false;
        if (pos < text.size()) {
            if (!Expect(text, pos, '.')) return false;
            // The fraction must take up all the remaining text, so a trailing Z or zone offset
            // makes the parse fail.
            const size_t width = text.size() - pos;
            if (width < 1 || width > 7 || !Digits(text, pos, width, fraction)) return false;
            // Pads to seven digits to get ticks: .25 is read as 25 and becomes 2500000.
            for (size_t i = width; i < 7; ++i)
                fraction *= 10;
        }
    }
    std::optional<int64_t> t = DateTicks(y, mo, d, h, mi, s);
    if (!t) return false;
    ticks = *t + fraction;
    return true;
}

}  // namespace ph
