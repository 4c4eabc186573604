// One history record as the Records table keeps it: the console's clock time to the
// minute and the nineteen readings, each an integer in the fixed base unit and with the
// width and signedness the console sends. The console's id is given once per batch.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace calvessa {

struct HistoryRecord {
    // The console's own clock time; no time-zone conversion is ever made.
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;

    std::int16_t inTemp = 0;      // tenths of °C
    std::uint8_t inHumi = 0;      // percent
    std::int16_t outTemp = 0;     // tenths of °C
    std::uint8_t outHumi = 0;     // percent
    std::uint16_t windSpeed = 0;  // tenths of m/s
    std::uint16_t gustSpeed = 0;  // tenths of m/s
    std::int16_t dewPoint = 0;    // tenths of °C
    std::int16_t windChill = 0;   // tenths of °C
    std::uint16_t windDir = 0;    // degrees
    std::int16_t absBaro = 0;     // tenths of hPa; the console's 0xFFFF is stored as -1
    std::int16_t relBaro = 0;     // tenths of hPa
    std::int32_t rainRate = 0;    // tenths of mm per hour; 0xFFFFFFFF is stored as -1
    std::int32_t dayRain = 0;     // tenths of mm
    std::int32_t weekRain = 0;
    std::int32_t monthRain = 0;
    std::int32_t yearRain = 0;
    std::int32_t solar = 0;      // tenths of lux
    std::uint8_t heatIndex = 0;  // whole °F; 255 means none
    std::uint16_t uvi = 0;       // raw; 0x7FFF means none

    friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

// The Records columns in the order of every insert.
inline constexpr std::array<std::string_view, 21> kRecordsColumns{
    "IP",         "TIME",      "IN_TEMP",    "IN_HUMI",   "OUT_TEMP", "OUT_HUMI",   "WIND_SPEED",
    "GUST_SPEED", "DEW_POINT", "WIND_CHILL", "WIND_DIR",  "ABS_BARO", "REL_BARO",   "RAIN_RATE",
    "DAY_RAIN",   "WEEK_RAIN", "MONTH_RAIN", "YEAR_RAIN", "SOLAR",    "HEAT_INDEX", "UVI"};

// The readings of a record: every Records column after IP and TIME.
inline constexpr std::size_t kRecordReadings = kRecordsColumns.size() - 2;

// Width of the TIME text "YYYY-MM-DD hh:mm".
inline constexpr std::size_t kRecordTimeSize = 16;

}  // namespace calvessa
