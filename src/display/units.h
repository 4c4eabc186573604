// Every rule that turns a number from the console into text or into a value in the
// user's units. Live readings arrive already in the console's units and are only
// range-checked and labelled; stored history values are integers in base units and are
// converted. Pure functions: callers pass the unit codes they hold.
//
// Numbers are printed with std::to_chars, never through the C locale, so a desktop
// whose decimal mark is a comma still gets "12.3 mm".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "link/values.h"

namespace calvessa {

// Unit codes of the SETUP block.
inline constexpr std::uint8_t kCelsius = 0;
inline constexpr std::uint8_t kFahrenheit = 1;

inline constexpr std::uint8_t kHpa = 0;
inline constexpr std::uint8_t kInHg = 1;
inline constexpr std::uint8_t kMmHg = 2;

inline constexpr std::uint8_t kMetresPerSecond = 0;
inline constexpr std::uint8_t kKmPerHour = 1;
inline constexpr std::uint8_t kKnots = 2;
inline constexpr std::uint8_t kMph = 3;
inline constexpr std::uint8_t kBeaufort = 4;
inline constexpr std::uint8_t kFeetPerSecond = 5;

inline constexpr std::uint8_t kMillimetres = 0;
inline constexpr std::uint8_t kInches = 1;

inline constexpr std::uint8_t kLux = 0;
inline constexpr std::uint8_t kFootCandles = 1;
inline constexpr std::uint8_t kWattsPerSquareMetre = 2;

// Date orders of the SETUP block; any other value reads as year/month/day.
inline constexpr std::uint8_t kDayMonthYear = 0x10;
inline constexpr std::uint8_t kMonthDayYear = 0x20;
inline constexpr std::uint8_t kYearMonthDay = 0x40;

// Which span of temperatures counts as a reading.
enum class TemperatureRange : std::uint8_t {
    kAir = 0,                // indoor and outdoor air
    kDewPointWindChill = 1,  // dew point and wind chill
    kHeatIndex = 2,
};

// Formatters of live readings. A value outside its unit's span (NoReading always is)
// gives the dashed text; an unknown unit code gives an empty text.
std::string FormatTemperature(TemperatureRange range, std::uint8_t temperatureUnit, float value);
std::string FormatPressure(std::uint8_t pressureUnit, float value);
std::string FormatWind(std::uint8_t windUnit, float value);
std::string FormatRain(std::uint8_t rainUnit, float value);
std::string FormatLight(std::uint8_t lightUnit, float value, float luxPerWm2);

// The time of an extreme, 24-hour, in the date order of `dateFormat`. Dashed when there
// is no time or when `valueText` (the text of the value the time belongs to) is dashed.
std::string FormatReadingTime(const ReadingTime& time, std::uint8_t dateFormat,
                              std::string_view valueText);

// "45 %" when the caller judges the byte a reading, else "-- %". Which bytes count
// differs by field and screen.
std::string FormatHumidity(std::uint8_t value, bool valid);
// 0..13 as a number, anything else "--".
std::string FormatUvIndex(std::uint8_t value);
// The heat index byte holds whole degrees of `temperatureUnit`.
std::string FormatHeatIndex(std::uint8_t temperatureUnit, std::uint8_t value);
// "%d°"; the caller decides whether a direction is drawn at all.
std::string FormatWindDirection(std::uint16_t degrees);
// The rain text with "/h" after it.
std::string FormatRainIntensity(std::uint8_t rainUnit, float value);

// Converters of stored history values (integers in base units) into the user's unit.
// An unknown unit code converts into the base unit. NoReading where noted.
float TemperatureFromRaw(std::int16_t tenthsCelsius, std::uint8_t temperatureUnit);  // > 600
float PressureFromRaw(std::uint16_t tenthsHpa, std::uint8_t pressureUnit);           // > 11000
float WindFromRaw(std::uint16_t tenthsMetresPerSecond, std::uint8_t windUnit);
float RainFromRaw(std::uint32_t tenthsMm, std::uint8_t rainUnit);
float LightFromRaw(std::uint32_t tenthsLux, float luxPerWm2, std::uint8_t lightUnit);
int UvIndexFromRaw(std::int32_t raw);  // 0..15

// Validity windows of stored values, tested before a converter is called. Together with
// the converters' own upper tests they give the usable spans.
inline bool IsStoredTemperatureValid(std::int16_t raw) { return raw >= -400; }
inline bool IsStoredPressureValid(std::uint16_t raw) { return raw >= 3000; }
inline bool IsStoredWindValid(std::uint16_t raw) { return raw <= 500; }
inline bool IsStoredRainValid(std::uint32_t raw) { return raw <= 99999; }
inline bool IsStoredLightValid(std::uint32_t raw) { return raw <= 3000000; }
inline bool IsStoredUvValid(std::int32_t raw) { return raw != 0x7FFF; }

}  // namespace calvessa
