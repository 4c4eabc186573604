/*
 * Converts console clock text to a minute count and back by calendar arithmetic alone, holding no
 * state. Reading checks separators, digits and ranges before it joins a day number with the
 * minutes of the day; writing splits the count the same way and fills fixed positions. Both day
 * conversions use years that start in March and the same offset, so they must change together.
 */
#include "history/console_time.h"

namespace calvessa {
namespace {

constexpr bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysIn(int y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian), and back.
constexpr std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February belong to the year before, which puts the leap day last: 1970-01-01
    // becomes year 1969, era 4, day 135080 of the era, and 0 after the offset.
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

struct Civil {
    int y, m, d;
};
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<int>(z - era * 146097);
    // The corrections take out leap days, so the era's last day, 146096, gives 145999 / 365 = 399
    // and not 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400) + (m <= 2 ? 1 : 0), m, d};
}

// Rounds down for a positive `b`: minute -1 is day -1 with 1439 minutes left, so 1969-12-31 23:59.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

}  // namespace

std::optional<ConsoleMinutes> ConsoleMinutesOf(std::string_view t) {
    if (t.size() < 16 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':')
        return std::nullopt;
    const auto num = [&](std::size_t at, std::size_t n) -> int {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            // The -1 fails every range check below.
            if (t[i] < '0' || t[i] > '9') return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    const int y = num(0, 4), m = num(5, 2), d = num(8, 2), hh = num(11, 2), mm = num(14, 2);
    // The month is checked before DaysIn, which uses it as an index.
    if (y < 0 || m < 1 || m > 12 || d < 1 || d > DaysIn(y, m) || hh < 0 || hh > 23 || mm < 0 ||
        mm > 59)
        return std::nullopt;
    return DaysFromCivil(y, m, d) * 1440 + hh * 60 + mm;
}

bool IsConsoleTimeText(std::string_view text) {
    return text.size() == 16 && ConsoleMinutesOf(text).has_value();
}

bool WriteConsoleTimeText(ConsoleMinutes minutes, char* out) {
    const std::int64_t days = FloorDiv(minutes, 1440);
    const auto inDay = static_cast<int>(minutes - days * 1440);
    const Civil c = CivilFromDays(days);
    // Tested before the first write, so a refusal leaves `out` untouched.
    if (c.y < 0 || c.y > 9999) return false;
    const auto put = [&](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[at + i] = static_cast<char>('0' + value % 10);
    };
    put(0, c.y, 4);
    out[4] = '-';
    put(5, c.m, 2);
    out[7] = '-';
    put(8, c.d, 2);
    out[10] = ' ';
    put(11, inDay / 60, 2);
    out[13] = ':';
    put(14, inDay % 60, 2);
    return true;
}

std::string ConsoleTimeText(ConsoleMinutes minutes) {
    std::string text(16, '\0');
    if (!WriteConsoleTimeText(minutes, text.data())) return {};
    return text;
}

}  // namespace calvessa
