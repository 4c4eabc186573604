// The unit codes of the SETUP block and the converters of stored history values
// (integers in base units) into the user's unit. Shared by the live display and the
// records, which convert history rows without the display.
#pragma once

#include <cstdint>

#include "common/values.h"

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
