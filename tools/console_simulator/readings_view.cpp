/*
 * Converts the weather model's base units into the values and byte layouts of the console.
 * MakeLiveRecord goes through the To...Unit functions with the units in the settings, and the
 * extremes code shares those functions. EncodeSample ignores the settings and writes fixed units,
 * mostly as tenths in integers. In the unit functions an unrecognised unit number returns the base
 * value unchanged.
 */
#include "console_simulator/readings_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/bytes.h"

namespace calvessa::sim {
namespace {

// Upper bounds of the Beaufort numbers in tenths of m/s.
constexpr std::array<int, 12> kBeaufortBounds{3, 15, 34, 54, 79, 107, 138, 171, 207, 244, 284, 326};

// The range is tested after rounding: 254.4 is stored as 254, while 254.5 becomes kNoByte.
std::uint8_t RoundByte(double v) {
    const double r = std::round(v);
    return r >= 0.0 && r <= 254.0 ? static_cast<std::uint8_t>(r) : kNoByte;
}

// Clamps before the cast, because converting a double that does not fit the integer type is
// undefined. For a 16-bit signed result, 40000 becomes 32767.
template <class T>
T RoundClamped(double v) {
    const double r = std::round(v);
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(r, lo, hi));
}

}  // namespace

double ToTemperatureUnit(double celsius, std::uint8_t unit) {
    return unit == 1 ? celsius * 1.8 + 32.0 : celsius;
}

double ToPressureUnit(double hpa, std::uint8_t unit) {
    switch (unit) {
        case 1:
            return hpa / 33.8638;
        case 2:
            return hpa / 1.33322;
        default:
            return hpa;
    }
}

// Unit 4 yields a Beaufort number instead of a scaled speed, so the result is a whole number from
// 0 to 12.
double ToWindUnit(double ms, std::uint8_t unit) {
    switch (unit) {
        case 1:
            return ms * 3.6;
        case 2:
            return ms * 1.943844;
        case 3:
            return ms * 2.236936;
        case 4: {
            const int tenths = static_cast<int>(std::lround(ms * 10.0));
            int b = 0;
            // Each bound is the first value of the next number. A speed of 5.5 m/s is 55 tenths,
            // which passes 3, 15, 34 and 54 but not 79, and gives 4.
            while (b < static_cast<int>(kBeaufortBounds.size()) && tenths >= kBeaufortBounds[b])
                ++b;
            return b;
        }
        case 5:
            return ms * 3.28084;
        default:
            return ms;
    }
}

double ToRainUnit(double mm, std::uint8_t unit) { return unit == 1 ? mm / 25.4 : mm; }
// Inverse of ToRainUnit for the same unit number.
double FromRainUnit(double value, std::uint8_t unit) { return unit == 1 ? value * 25.4 : value; }

// The factor matters for unit 2 only: at 126.7 lux per W/m², 12670 lux gives 100.
double ToLightUnit(double lux, std::uint8_t unit, double luxPerWm2) {
    switch (unit) {
        case 1:
            return lux / 10.76391;
        case 2:
            return lux / luxPerWm2;
        default:
            return lux;
    }
}

LiveRecord MakeLiveRecord(const Weather& w, const UnitSettings& u, double luxPerWm2) {
    auto temp = [&](double c) {
        return static_cast<float>(ToTemperatureUnit(c, u.temperatureUnit));
    };
    auto press = [&](double h) { return static_cast<float>(ToPressureUnit(h, u.pressureUnit)); };
    auto wind = [&](double m) { return static_cast<float>(ToWindUnit(m, u.windUnit)); };
    auto rain = [&](double mm) { return static_cast<float>(ToRainUnit(mm, u.rainUnit)); };
    LiveRecord r;
    // The remainder is taken after rounding, so 359.6 becomes 360 and then 0.
    r.windDirection = static_cast<std::uint16_t>(std::lround(w.windDirection) % 360);
    r.indoorHumidity = RoundByte(w.indoorHumidity);
    r.outdoorHumidity = RoundByte(w.outdoorHumidity);
    r.indoorTemperature = temp(w.indoorTemperature);
    r.absolutePressure = press(w.absolutePressure);
    r.relativePressure = press(w.relativePressure);
    r.outdoorTemperature = temp(w.outdoorTemperature);
    r.dewPoint = temp(w.dewPoint);
    r.windChill = temp(w.windChill);
    r.windSpeed = wind(w.windSpeed);
    r.gustSpeed = wind(w.gustSpeed);
    r.rainIntensity = rain(w.rainRate);
    r.dailyRain = rain(w.dailyRain);
    r.weeklyRain = rain(w.weeklyRain);
    r.monthlyRain = rain(w.monthlyRain);
    r.yearlyRain = rain(w.yearlyRain);
    r.light = static_cast<float>(ToLightUnit(w.light, u.lightUnit, luxPerWm2));
    r.uvIndex = RoundByte(w.uvIndex);
    // Unlike the other temperatures, heat index travels as a whole byte: 26.7 °C is sent as 80 in
    // Fahrenheit. A value that rounds below zero becomes kNoByte.
    r.heatIndex = RoundByte(ToTemperatureUnit(w.heatIndex, u.temperatureUnit));
    return r;
}

// File time counts 100-nanosecond steps from 1601, hence 10,000 per millisecond. An input of 0
// gives 116444736000000000.
std::uint64_t FileTimeOf(std::int64_t localMs) {
    constexpr std::int64_t kEpochGapMs = 11644473600LL * 1000;  // 1601-01-01 to 1970-01-01
    return static_cast<std::uint64_t>(localMs + kEpochGapMs) * 10000u;
}

ReadingTime ReadingTimeOf(std::int64_t localMs) {
    // The C fields count years from 1900 and months from 0, while the record wants years from 2000
    // and months from 1, so 125 becomes 25. Seconds are dropped.
    const std::tm tm = LocalFields(localMs / 1000);
    return ReadingTime{
        {static_cast<std::uint8_t>(tm.tm_year - 100), static_cast<std::uint8_t>(tm.tm_mon + 1),
         static_cast<std::uint8_t>(tm.tm_mday), static_cast<std::uint8_t>(tm.tm_hour),
         static_cast<std::uint8_t>(tm.tm_min)}};
}

// Offsets are fixed by the record format. Bytes 11, 19, 25, 54 and 55 are never written and stay
// zero from the initialiser.
SampleBytes EncodeSample(const Weather& w, std::int64_t localMs) {
    SampleBytes s{};
    const std::uint64_t ft = FileTimeOf(localMs);
    // The 64-bit time is stored as two halves, the low one first.
    StoreU32(s, 0, static_cast<std::uint32_t>(ft));
    StoreU32(s, 4, static_cast<std::uint32_t>(ft >> 32));
    // One decimal survives: 21.34 becomes 213. A signed 16-bit field tops out at 3276.7, which
    // leaves room for pressures in hPa.
    auto tenths16 = [](double v) { return RoundClamped<std::int16_t>(v * 10.0); };
    auto tenthsU16 = [](double v) { return RoundClamped<std::uint16_t>(v * 10.0); };
    auto tenths32 = [](double v) { return RoundClamped<std::int32_t>(v * 10.0); };
    StoreS16(s, 8, tenths16(w.indoorTemperature));
    StoreU8(s, 10, RoundByte(w.indoorHumidity));
    StoreS16(s, 12, tenths16(w.absolutePressure));
    StoreS16(s, 14, tenths16(w.relativePressure));
    StoreS16(s, 16, tenths16(w.outdoorTemperature));
    StoreU8(s, 18, RoundByte(w.outdoorHumidity));
    StoreS16(s, 20, tenths16(w.dewPoint));
    StoreS16(s, 22, tenths16(w.windChill));
    const double hiF = w.heatIndex * 1.8 + 32.0;
    // The limits apply before rounding, so 79.9 °F is stored as kNoByte although it would round to
    // 80. The highest value stored is 199.
    StoreU8(s, 24, hiF >= 80.0 && hiF < 199.5 ? RoundByte(hiF) : kNoByte);
    StoreU16(s, 26, tenthsU16(w.windSpeed));
    StoreU16(s, 28, tenthsU16(w.gustSpeed));
    StoreU16(s, 30, static_cast<std::uint16_t>(std::lround(w.windDirection) % 360));
    StoreS32(s, 32, tenths32(w.rainRate));
    StoreS32(s, 36, tenths32(w.dailyRain));
    StoreS32(s, 40, tenths32(w.weeklyRain));
    StoreS32(s, 44, tenths32(w.monthlyRain));
    StoreS32(s, 48, tenths32(w.yearlyRain));
    // A UV index of 5 becomes 2290, and an index of 0 still gives 40.
    StoreU16(s, 52, RoundClamped<std::uint16_t>(w.uvIndex * 450.0 + 40.0));  // raw sensor count
    StoreS32(s, 56, tenths32(w.light));
    return s;
}

}  // namespace calvessa::sim
