// Every rule that turns a number from the console into text. Live readings arrive
// already in the console's units and are only range-checked and labelled; the
// converters of stored history values live in common/raw_conversions.h. Pure functions:
// callers pass the unit codes they hold.
//
// Numbers are printed with std::to_chars, never through the C locale, so a desktop
// whose decimal mark is a comma still gets "12.3 mm".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/raw_conversions.h"
#include "common/values.h"

namespace calvessa {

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

// Whether a live reading lies in its unit's span: the formatters above print exactly
// these as values and every other one in the dashed form. False for an unknown unit.
bool IsTemperatureReading(TemperatureRange range, std::uint8_t temperatureUnit, float value);
bool IsPressureReading(std::uint8_t pressureUnit, float value);
bool IsWindReading(std::uint8_t windUnit, float value);
bool IsRainReading(std::uint8_t rainUnit, float value);
bool IsLightReading(std::uint8_t lightUnit, float value, float luxPerWm2);
// 0..13; the console's marker and everything above are no reading.
inline bool IsUvIndexReading(std::uint8_t value) { return value <= 13; }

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

}  // namespace calvessa
