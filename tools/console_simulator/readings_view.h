// Turns the model's weather (base units) into what the console sends: the NOWRECORD
// block in the units its SETUP block selects, and the 60-byte history record in the
// fixed units of the history memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console_simulator/weather_model.h"
#include "link/blocks.h"

namespace calvessa::sim {

inline constexpr std::size_t kSampleSize = 60;
using SampleBytes = std::array<std::uint8_t, kSampleSize>;

inline constexpr float kDefaultLuxPerWm2 = 126.7f;

double ToTemperatureUnit(double celsius, std::uint8_t unit);
double ToPressureUnit(double hpa, std::uint8_t unit);
double ToWindUnit(double metresPerSecond, std::uint8_t unit);
double ToRainUnit(double mm, std::uint8_t unit);
double FromRainUnit(double value, std::uint8_t unit);
double ToLightUnit(double lux, std::uint8_t unit, double luxPerWm2);

LiveRecord MakeLiveRecord(const Weather& w, const UnitSettings& units, double luxPerWm2);

// One history record stamped with `localMs`, milliseconds of local wall-clock time.
SampleBytes EncodeSample(const Weather& w, std::int64_t localMs);

// The Windows file time of a local wall-clock time in milliseconds.
std::uint64_t FileTimeOf(std::int64_t localMs);

// A local time in milliseconds as the 5-byte time of an extreme.
ReadingTime ReadingTimeOf(std::int64_t localMs);

}  // namespace calvessa::sim
