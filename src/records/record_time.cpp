#include "records/record_time.h"

#include <algorithm>

namespace calvessa {

namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;

bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysInMonth(unsigned year, unsigned month) {
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + static_cast<std::int64_t>(doe) - 719'468;
}

CalendarMinute CivilFromDays(std::int64_t z) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    CalendarMinute out;
    out.year = static_cast<std::uint16_t>(std::clamp<std::int64_t>(y, 0, 65535));
    out.month = static_cast<std::uint8_t>(m);
    out.day = static_cast<std::uint8_t>(d);
    return out;
}

void PutNumber(std::string& out, unsigned value, int width) {
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += digits[--n];
}

}  // namespace

CalendarMinute TimeOf(const HistoryRecord& r) { return {r.year, r.month, r.day, r.hour, r.minute}; }

bool IsPossibleTime(const CalendarMinute& t) {
    return t >= kFirstPossibleTime && t <= kLastPossibleTime && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour < 24 && t.minute < 60;
}

std::int64_t MinuteNumber(const CalendarMinute& t) {
    const unsigned month = std::clamp<unsigned>(t.month, 1, 12);
    return DaysFromCivil(t.year, month, t.day) * kMinutesPerDay + t.hour * 60 + t.minute;
}

CalendarMinute MinuteFromNumber(std::int64_t minutes) {
    std::int64_t days = minutes / kMinutesPerDay, ofDay = minutes % kMinutesPerDay;
    if (ofDay < 0) {
        ofDay += kMinutesPerDay;
        --days;
    }
    CalendarMinute out = CivilFromDays(days);
    out.hour = static_cast<std::uint8_t>(ofDay / 60);
    out.minute = static_cast<std::uint8_t>(ofDay % 60);
    return out;
}

CalendarMinute LatestRecordTime(const CalendarMinute* clock) {
    if (!clock || !IsPossibleTime(*clock)) return kLastPossibleTime;
    return std::min(MinuteFromNumber(MinuteNumber(*clock) + kClockSlackMinutes), kLastPossibleTime);
}

std::string TimeText(const CalendarMinute& t) {
    std::string out;
    out.reserve(kRecordTimeSize);
    PutNumber(out, t.year, 4);
    out += '-';
    PutNumber(out, t.month, 2);
    out += '-';
    PutNumber(out, t.day, 2);
    out += ' ';
    PutNumber(out, t.hour, 2);
    out += ':';
    PutNumber(out, t.minute, 2);
    return out;
}

}  // namespace calvessa
