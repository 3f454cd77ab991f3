#include "platform/services/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/services/TimeSpan.h"

namespace ph {
namespace {

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 to the given date, counting whole 400-year cycles from March so that the
// leap day falls at the end of each year.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = y / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 306: days from 0000-03-01 to 0001-01-01
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    days += 306;
    const int64_t era = days / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, size_t& pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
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
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    return DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay +
           hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateParts DateOf(int64_t ticks) {
    ticks = std::clamp(ticks, kMinDateTicks, kMaxDateTicks);
    DateParts p;
    CivilFromDays(ticks / TimeSpan::kTicksPerDay, p.year, p.month, p.day);
    const int64_t rest = ticks % TimeSpan::kTicksPerDay;
    p.hour = static_cast<int>(rest / TimeSpan::kTicksPerHour);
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
    if (p.subsecondTicks != 0) std::snprintf(text + n, sizeof text - n, ".%07d", p.subsecondTicks);
    return text;
}

bool TryParseDateTime(std::string_view text, int64_t& ticks) {
    ticks = 0;
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, fraction = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d))
        return false;
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return false;
        ++pos;
        if (!Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi))
            return false;
        if (pos < text.size() && (!Expect(text, pos, ':') || !Digits(text, pos, 2, s)))
            return false;
        if (pos < text.size()) {
            if (!Expect(text, pos, '.')) return false;
            const size_t width = text.size() - pos;
            if (width < 1 || width > 7 || !Digits(text, pos, width, fraction)) return false;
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
