/*
 * Turns one raw history sample into a record. The sample's 64-bit tick count is split into days
 * and seconds of the day, the days become a calendar date by integer arithmetic, and the readings
 * are copied field by field without scaling or range checks. No time zone is applied.
 */
#include "link/history_sample.h"

namespace calvessa {

namespace {

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kSecondsPerDay = 86'400;
// Days from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kDaysTo1970 = 134'774;

// Proleptic Gregorian date of a day count since 1970-01-01.
CalendarMinute CivilFromDays(std::int64_t z) {
    // Moves day 0 to 1 March of year 0, so that a leap day ends its year and needs no special
    // case.
    z += 719'468;
    // Division truncates toward zero, so negative days are shifted to round down: z = -1 gives era
    // -1 and doe 146,096.
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March: doy 306 gives mp 10, d 1 and m 1, a 1 January, which is why y gains
    // one for January and February.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    CalendarMinute out;
    out.year = static_cast<std::uint16_t>(y);
    out.month = static_cast<std::uint8_t>(m);
    out.day = static_cast<std::uint8_t>(d);
    return out;
}

}  // namespace

CalendarMinute FileTimeToMinute(std::uint64_t fileTime) {
    const std::uint64_t seconds = fileTime / kTicksPerSecond;
    const std::uint64_t days = seconds / kSecondsPerDay;
    const std::uint64_t ofDay = seconds % kSecondsPerDay;
    // Signed, since dates before 1970 give negative days: a fileTime of 0 becomes -134,774, which
    // is 1601-01-01.
    CalendarMinute out = CivilFromDays(static_cast<std::int64_t>(days) - kDaysTo1970);
    out.hour = static_cast<std::uint8_t>(ofDay / 3600);
    // Leftover seconds are dropped, not rounded: 3,725 gives 01:02.
    out.minute = static_cast<std::uint8_t>(ofDay % 3600 / 60);
    return out;
}

HistoryRecord DecodeHistorySample(Bytes s) {
    // The low half comes first. The high half is widened before the shift, because shifting a
    // 32-bit value by 32 is undefined.
    const std::uint64_t fileTime =
        LoadU32(s, kSampleTimeOffset) |
        (static_cast<std::uint64_t>(LoadU32(s, kSampleTimeOffset + 4)) << 32);
    const CalendarMinute when = FileTimeToMinute(fileTime);
    HistoryRecord r;
    r.year = when.year;
    r.month = when.month;
    r.day = when.day;
    r.hour = when.hour;
    r.minute = when.minute;
    r.inTemp = LoadS16(s, kSampleInTempOffset);
    r.inHumi = LoadU8(s, kSampleInHumiOffset);
    r.absBaro = LoadS16(s, kSampleAbsBaroOffset);
    r.relBaro = LoadS16(s, kSampleRelBaroOffset);
    r.outTemp = LoadS16(s, kSampleOutTempOffset);
    r.outHumi = LoadU8(s, kSampleOutHumiOffset);
    r.dewPoint = LoadS16(s, kSampleDewPointOffset);
    r.windChill = LoadS16(s, kSampleWindChillOffset);
    r.heatIndex = LoadU8(s, kSampleHeatIndexOffset);
    r.windSpeed = LoadU16(s, kSampleWindSpeedOffset);
    r.gustSpeed = LoadU16(s, kSampleGustSpeedOffset);
    r.windDir = LoadU16(s, kSampleWindDirOffset);
    r.rainRate = LoadS32(s, kSampleRainRateOffset);
    r.dayRain = LoadS32(s, kSampleDayRainOffset);
    r.weekRain = LoadS32(s, kSampleWeekRainOffset);
    r.monthRain = LoadS32(s, kSampleMonthRainOffset);
    r.yearRain = LoadS32(s, kSampleYearRainOffset);
    r.uvi = LoadU16(s, kSampleUviOffset);
    r.solar = LoadS32(s, kSampleSolarOffset);
    return r;
}

}  // namespace calvessa
