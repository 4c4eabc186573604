// The converters of stored history values: integers in base units (tenths of °C, hPa,
// m/s, mm and lux, raw UV) into 32-bit floats in the user's unit.
#include "common/raw_conversions.h"

#include <array>
#include <cstddef>
#include <optional>

namespace calvessa {
namespace {

// Add a half and cut toward zero. The result is kept in 32 bits for every quantity, so a
// large wind speed in km/h cannot wrap around; a value that no 32-bit count can hold
// (only a broken light calibration factor makes one) is no reading.
std::optional<std::uint32_t> Nearest(double x) {
    const double y = x + 0.5;
    if (!(y >= 0.0 && y < 4294967296.0)) return std::nullopt;
    return static_cast<std::uint32_t>(y);
}

float Quotient(double count, double divisor) { return static_cast<float>(count / divisor); }

float NearestQuotient(double x, double divisor) {
    const auto n = Nearest(x);
    return n ? Quotient(*n, divisor) : NoReading;
}

// Upper bounds in tenths of m/s; the index of the first bound above the value is the
// Beaufort number, 12 past the last.
constexpr std::array<std::uint16_t, 12> kBeaufortBounds{3,   15,  34,  54,  79,  107,
                                                        138, 171, 207, 244, 284, 326};

constexpr std::array<std::int32_t, 15> kUvBounds{99,   540,  1000, 1400, 1843, 2292, 2734, 3138,
                                                 3648, 4196, 4707, 5209, 5735, 6276, 6778};

template <typename T, std::size_t N>
int FirstBoundAbove(const std::array<T, N>& bounds, std::int64_t value) {
    int index = 0;
    for (T bound : bounds) {
        if (value < bound) return index;
        ++index;
    }
    return index;
}

}  // namespace

float TemperatureFromRaw(std::int16_t tenthsCelsius, std::uint8_t temperatureUnit) {
    const int raw = tenthsCelsius;
    if (raw > 600) return NoReading;
    if (temperatureUnit != kFahrenheit) return Quotient(raw, 10.0);
    // Tenths of °F: 1.8 × raw rounded half away from zero, in integers, plus 320.
    const int t = (raw >= 0 ? 18 * raw + 5 : 18 * raw - 5) / 10;
    return Quotient(t + 320, 10.0);
}

float PressureFromRaw(std::uint16_t tenthsHpa, std::uint8_t pressureUnit) {
    if (tenthsHpa > 11000) return NoReading;
    switch (pressureUnit) {
        case kInHg:
            return NearestQuotient(tenthsHpa / 3.38638, 100.0);
        case kMmHg:
            return NearestQuotient(tenthsHpa / 1.33322, 10.0);
        default:
            return Quotient(tenthsHpa, 10.0);
    }
}

float WindFromRaw(std::uint16_t tenthsMetresPerSecond, std::uint8_t windUnit) {
    const double raw = tenthsMetresPerSecond;
    switch (windUnit) {
        case kKmPerHour:
            return NearestQuotient(raw * 3.6, 10.0);
        case kKnots:
            return NearestQuotient(raw * 1.943844, 10.0);
        case kMph:
            return NearestQuotient(raw * 2.236936, 10.0);
        case kFeetPerSecond:
            return NearestQuotient(raw * 3.28084, 10.0);
        case kBeaufort:
            return static_cast<float>(FirstBoundAbove(kBeaufortBounds, tenthsMetresPerSecond));
        default:
            return Quotient(raw, 10.0);
    }
}

float RainFromRaw(std::uint32_t tenthsMm, std::uint8_t rainUnit) {
    if (rainUnit == kInches) return NearestQuotient(tenthsMm / 2.54, 100.0);
    return Quotient(tenthsMm, 10.0);
}

float LightFromRaw(std::uint32_t tenthsLux, float luxPerWm2, std::uint8_t lightUnit) {
    const double raw = tenthsLux;
    switch (lightUnit) {
        case kFootCandles:
            return NearestQuotient(raw / 1.076391, 100.0);
        // Lux over the console's factor, to four decimals.
        case kWattsPerSquareMetre:
            if (luxPerWm2 == 0.0f) return NoReading;
            return NearestQuotient(raw / static_cast<double>(luxPerWm2) * 1000.0, 10000.0);
        default:
            return Quotient(raw, 10.0);
    }
}

int UvIndexFromRaw(std::int32_t raw) { return FirstBoundAbove(kUvBounds, raw); }

}  // namespace calvessa
