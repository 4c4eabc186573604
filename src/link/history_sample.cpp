#include "link/history_sample.h"

namespace calvessa {

namespace {

constexpr std::uint64_t kTicksPerMinute = 600'000'000;
// Minutes from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kMinutesTo1970 = 134'774LL * 24 * 60;

}  // namespace

CalendarMinute FileTimeToMinute(std::uint64_t fileTime) {
    return MinuteFromNumber(static_cast<std::int64_t>(fileTime / kTicksPerMinute) - kMinutesTo1970);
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
