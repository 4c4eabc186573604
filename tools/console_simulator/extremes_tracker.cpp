/*
 * Tracks the highest and lowest reading of the weather quantities and turns them into the record
 * the console sends. Three tables share one index: kRules gives the Weather field and the
 * direction, entries_ the stored value and time, and kExtremeLayout the member of the record to
 * fill. Update compares and stores in base units, while Encode converts on each read, so a change
 * of unit settings also applies to extremes recorded before it. An entry added to one table needs
 * its counterpart at the same position in the others.
 */
#include "console_simulator/extremes_tracker.h"

#include <cmath>

#include "console_simulator/readings_view.h"

namespace calvessa::sim {
namespace {

enum class Kind { kHumidity, kTemperature, kHeatIndex, kPressure, kRain, kWind, kLight, kUv };

// A quantity with both extremes needs two rules; isMax false keeps the lowest value. The kind only
// selects the unit conversion in Encode.
struct Rule {
    double Weather::*quantity;
    bool isMax;
    Kind kind;
};

// In the order of kExtremeLayout.
constexpr std::array<Rule, ExtremesRecord::kCount> kRules{{
    {&Weather::indoorHumidity, true, Kind::kHumidity},
    {&Weather::indoorHumidity, false, Kind::kHumidity},
    {&Weather::outdoorHumidity, true, Kind::kHumidity},
    {&Weather::outdoorHumidity, false, Kind::kHumidity},
    {&Weather::indoorTemperature, true, Kind::kTemperature},
    {&Weather::indoorTemperature, false, Kind::kTemperature},
    {&Weather::outdoorTemperature, true, Kind::kTemperature},
    {&Weather::outdoorTemperature, false, Kind::kTemperature},
    {&Weather::dewPoint, true, Kind::kTemperature},
    {&Weather::dewPoint, false, Kind::kTemperature},
    {&Weather::heatIndex, true, Kind::kHeatIndex},
    {&Weather::heatIndex, false, Kind::kHeatIndex},
    {&Weather::windChill, true, Kind::kTemperature},
    {&Weather::windChill, false, Kind::kTemperature},
    {&Weather::absolutePressure, true, Kind::kPressure},
    {&Weather::absolutePressure, false, Kind::kPressure},
    {&Weather::relativePressure, true, Kind::kPressure},
    {&Weather::relativePressure, false, Kind::kPressure},
    {&Weather::rainRate, true, Kind::kRain},
    {&Weather::dailyRain, true, Kind::kRain},
    {&Weather::weeklyRain, true, Kind::kRain},
    {&Weather::monthlyRain, true, Kind::kRain},
    {&Weather::yearlyRain, true, Kind::kRain},
    {&Weather::windSpeed, true, Kind::kWind},
    {&Weather::gustSpeed, true, Kind::kWind},
    {&Weather::light, true, Kind::kLight},
    {&Weather::uvIndex, true, Kind::kUv},
}};

// Rounds halves away from zero, so 54.5 gives 55. Anything outside 0 to 254 after rounding becomes
// kNoByte, and so does NaN, which fails both comparisons.
std::uint8_t WholeByte(double v) {
    const double r = std::round(v);
    return r >= 0.0 && r <= 254.0 ? static_cast<std::uint8_t>(r) : kNoByte;
}

}  // namespace

void ExtremesTracker::Update(const Weather& w, std::int64_t localMs) {
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const double v = w.*kRules[i].quantity;
        Entry& e = entries_[i];
        // The first reading is taken whatever its value. After that the comparison is strict, so a
        // repeated extreme keeps the time it was first reached.
        if (!e.set || (kRules[i].isMax ? v > e.value : v < e.value)) {
            e = {true, v, ReadingTimeOf(localMs)};
        }
    }
}

// Every entry becomes unset, so the next Update makes its reading both maximum and minimum.
void ExtremesTracker::Clear() { entries_ = {}; }

ExtremesRecord ExtremesTracker::Encode(const UnitSettings& u, double luxPerWm2) const {
    ExtremesRecord r;
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const Entry& e = entries_[i];
        const ExtremeLayout& at = kExtremeLayout[i];
        if (!e.set) continue;  // the record's defaults are the no-data markers
        double v = e.value;
        switch (kRules[i].kind) {
            case Kind::kTemperature:
            case Kind::kHeatIndex:
                // Heat index is held in Celsius like the other temperatures: 30 becomes 86 when
                // the unit is 1.
                v = ToTemperatureUnit(v, u.temperatureUnit);
                break;
            case Kind::kPressure:
                v = ToPressureUnit(v, u.pressureUnit);
                break;
            case Kind::kRain:
                v = ToRainUnit(v, u.rainUnit);
                break;
            case Kind::kWind:
                v = ToWindUnit(v, u.windUnit);
                break;
            case Kind::kLight:
                v = ToLightUnit(v, u.lightUnit, luxPerWm2);
                break;
            case Kind::kHumidity:
            case Kind::kUv:
                break;
        }
        // A null byteMember means the extreme lives in a float member. Bytes are rounded after
        // conversion, floats keep their fraction.
        if (at.byteMember) {
            r.*at.byteMember = {WholeByte(v), e.time};
        } else {
            r.*at.floatMember = {static_cast<float>(v), e.time};
        }
    }
    return r;
}

}  // namespace calvessa::sim
