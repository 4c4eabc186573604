// A console's current readings in SI units, one table for every outlet that publishes
// them (MQTT, the web page's JSON). The console sends its readings in the units its own
// display is set to; these are converted here, so that a change of the console's display
// units never changes what an outlet sends.
//
// Usage:
//     const SiReadings si = ToSiReadings(data.Snapshot());
//     for (std::size_t i = 0; i < kSiReadingCount; ++i)
//         emit(kSiReadings[i].key, si.values[i]);  // nullopt: no reading
//
// A reading is nullopt exactly when the dashboard shows it in its dashed form: the
// console's no-value markers (NoReading, 0xFF, 0xFFFF) and every value outside its
// unit's span. A missing reading is never 0 or 255.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/values.h"
#include "link/readings_blocks.h"
#include "link/setup_blocks.h"
#include "link/station_data.h"

namespace calvessa {

// One reading as outlets name and describe it. The keys are part of what users keep
// (Home Assistant's entity ids and history hang on them): never rename one.
struct SiReadingInfo {
    std::string_view key;          // snake_case, stable: state JSON key and object id
    std::string_view name;         // English name of the entity
    std::string_view unit;         // SI unit as Home Assistant spells it; empty: none
    std::string_view deviceClass;  // Home Assistant sensor device_class; empty: none
    std::string_view stateClass;   // Home Assistant state_class
    int decimals;                  // the value is rounded to this many decimals
};

enum SiReadingIndex : std::size_t {
    kSiIndoorTemperature,
    kSiIndoorHumidity,
    kSiOutdoorTemperature,
    kSiOutdoorHumidity,
    kSiDewPoint,
    kSiWindChill,
    kSiHeatIndex,
    kSiAbsolutePressure,
    kSiRelativePressure,
    kSiWindSpeed,
    kSiGustSpeed,
    kSiWindDirection,
    kSiRainRate,
    kSiDailyRain,
    kSiWeeklyRain,
    kSiMonthlyRain,
    kSiYearlyRain,
    kSiIlluminance,
    kSiIrradiance,
    kSiUvIndex,
    kSiReadingCount
};

// In the order of SiReadingIndex.
extern const std::array<SiReadingInfo, kSiReadingCount> kSiReadings;

// The readings of one sweep in SI units: °C, %, hPa, m/s, degrees, mm, mm/h, lx, W/m²
// and the plain UV index.
struct SiReadings {
    std::array<std::optional<double>, kSiReadingCount> values{};
    // The console's clock at the sweep, "YYYY-MM-DDTHH:MM:SS" with no zone (the console
    // keeps wall-clock time); nullopt while the console has not sent a valid time.
    std::optional<std::string> time;

    // The value of a key of kSiReadings; nullopt also for an unknown key.
    std::optional<double> Value(std::string_view key) const;
    friend bool operator==(const SiReadings&, const SiReadings&) = default;
};

// The readings from the blocks they depend on: the current readings, the units of the
// SETUP block, the light factor of the CALIBRATION block (lux per W/m², which turns
// light into irradiance and back; NoReading when unknown) and the console's clock.
SiReadings ToSiReadings(const LiveRecord& live, const UnitSettings& units, float luxPerWm2,
                        const DateTimeBlock& clock);
// The same from a copy of the station data.
SiReadings ToSiReadings(const StationSnapshot& station);

// The console's clock as SiReadings::time gives it.
std::optional<std::string> ConsoleTimeText(const DateTimeBlock& clock);

}  // namespace calvessa
