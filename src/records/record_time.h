// The times a console stamps its records with: its own clock to the minute, a year of
// this century. A time outside that (unwritten memory reads as year 60056) or one later
// than the console's clock is no time the console ever wrote, and is never stored.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "records/history_record.h"

namespace calvessa {

struct CalendarMinute {
    std::uint16_t year = 0;
    std::uint8_t month = 0, day = 0, hour = 0, minute = 0;
    friend bool operator==(const CalendarMinute&, const CalendarMinute&) = default;
    // Field by field, so a later time compares greater.
    friend auto operator<=>(const CalendarMinute&, const CalendarMinute&) = default;
};

inline constexpr CalendarMinute kFirstPossibleTime{2000, 1, 1, 0, 0};
inline constexpr CalendarMinute kLastPossibleTime{2099, 12, 31, 23, 59};

// A record may be stamped up to a day later than the console's clock read last: the
// clock moves on between reads, and its time-zone and daylight settings may change.
inline constexpr std::int64_t kClockSlackMinutes = 24 * 60;

CalendarMinute TimeOf(const HistoryRecord& record);

// A real calendar minute between kFirstPossibleTime and kLastPossibleTime.
[[nodiscard]] bool IsPossibleTime(const CalendarMinute& time);

// Minutes since 1970-01-01 00:00 of the proleptic calendar, and back.
std::int64_t MinuteNumber(const CalendarMinute& time);
CalendarMinute MinuteFromNumber(std::int64_t minutes);

// The latest time a record may carry when the console's clock reads `clock`: a day on,
// and never past kLastPossibleTime. kLastPossibleTime when the clock is unknown.
CalendarMinute LatestRecordTime(const CalendarMinute* clock);

// "YYYY-MM-DD hh:mm", the stored form.
std::string TimeText(const CalendarMinute& time);

}  // namespace calvessa
