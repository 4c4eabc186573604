#include "display/units.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace calvessa {
namespace {

// A reading's span in one unit and how it is printed. The float reading is widened and
// compared with double limits, both inclusive, so 8.86f (just below 8.86) is no reading.
struct UnitRow {
    double lower;
    double upper;
    int precision;
    std::string_view suffix;  // with its leading blank
};

// Correctly rounded from the exact binary value, as the console's own texts are.
std::string Fixed(double value, int precision, std::string_view suffix) {
    std::array<char, 64> buf;  // enough for any float in fixed notation
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                 std::chars_format::fixed, precision);
    if (r.ec != std::errc{}) return {};
    std::string text(buf.data(), r.ptr);
    text += suffix;
    return text;
}

std::string Integer(long long value, std::size_t width = 0) {
    std::array<char, 24> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    std::string digits(buf.data(), r.ptr);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string Dashed(std::string_view suffix) {
    std::string text = "--.-";
    text += suffix;
    return text;
}

bool InSpan(double value, double lower, double upper) { return lower <= value && value <= upper; }

std::string FormatRow(const UnitRow& row, float value) {
    const double v = value;
    if (!InSpan(v, row.lower, row.upper)) return Dashed(row.suffix);
    return Fixed(v, row.precision, row.suffix);
}

constexpr std::string_view kCelsiusSuffix = " \u00B0C";
constexpr std::string_view kFahrenheitSuffix = " \u00B0F";

// [range][unit]
constexpr UnitRow kTemperatureRows[3][2] = {
    {{-40.0, 60.0, 1, kCelsiusSuffix}, {-40.0, 140.0, 1, kFahrenheitSuffix}},
    {{-80.0, 60.0, 1, kCelsiusSuffix}, {-112.0, 140.0, 1, kFahrenheitSuffix}},
    {{26.6, 92.8, 1, kCelsiusSuffix}, {80.0, 199.0, 1, kFahrenheitSuffix}},
};

// The upper limits of one quantity describe the same physical span in every unit.
constexpr UnitRow kPressureRows[] = {
    {300.0, 1100.0, 1, " hpa"},
    {8.86, 32.48, 2, " inHg"},
    {225.0, 825.1, 1, " mmHg"},
};

constexpr UnitRow kWindRows[] = {
    {0.0, 50.0, 1, " m/s"},  {0.0, 180.0, 1, " km/h"}, {0.0, 97.2, 1, " knot"},
    {0.0, 111.8, 1, " mph"}, {0.0, 12.0, 0, " bft"},   {0.0, 164.0, 1, " ft/s"},
};

constexpr UnitRow kRainRows[] = {
    {0.0, 9999.9, 1, " mm"},
    {0.0, 393.7, 2, " in"},
};

constexpr double kMaxLux = 300000.0;
constexpr double kMaxFootCandles = 27870.91;

// The console's calibration factor sets the span. A missing factor (NoReading) leaves a
// span of almost nothing, a zero one an open span (as the float division would give),
// and an unusable one (NaN, negative) no span at all.
double WattsPerSquareMetreLimit(float luxPerWm2) {
    if (luxPerWm2 == 0.0f) return std::numeric_limits<double>::infinity();
    return kMaxLux / static_cast<double>(luxPerWm2);
}

}  // namespace

std::string FormatTemperature(TemperatureRange range, std::uint8_t temperatureUnit, float value) {
    const auto r = static_cast<std::size_t>(range);
    if (r >= std::size(kTemperatureRows) || temperatureUnit > kFahrenheit) return {};
    return FormatRow(kTemperatureRows[r][temperatureUnit], value);
}

std::string FormatPressure(std::uint8_t pressureUnit, float value) {
    if (pressureUnit >= std::size(kPressureRows)) return {};
    return FormatRow(kPressureRows[pressureUnit], value);
}

std::string FormatWind(std::uint8_t windUnit, float value) {
    if (windUnit >= std::size(kWindRows)) return {};
    const UnitRow& row = kWindRows[windUnit];
    if (windUnit != kBeaufort) return FormatRow(row, value);
    // Beaufort is a whole number: the value is cut, not rounded, and the dash has no
    // decimal part.
    const double v = value;
    if (!InSpan(v, row.lower, row.upper)) return "--" + std::string(row.suffix);
    return Integer(static_cast<int>(v)) + std::string(row.suffix);
}

std::string FormatRain(std::uint8_t rainUnit, float value) {
    if (rainUnit >= std::size(kRainRows)) return {};
    return FormatRow(kRainRows[rainUnit], value);
}

std::string FormatLight(std::uint8_t lightUnit, float value, float luxPerWm2) {
    const double v = value;
    switch (lightUnit) {
        case kLux:
            if (!InSpan(v, 0.0, kMaxLux)) return Dashed(" lux");
            if (v > 1000.0) return Fixed(v / 1000.0, 1, " klux");
            return Fixed(v, 1, " lux");
        case kFootCandles:
            return FormatRow({0.0, kMaxFootCandles, 2, " fc"}, value);
        case kWattsPerSquareMetre:
            return FormatRow({0.0, WattsPerSquareMetreLimit(luxPerWm2), 2, " w/m2"}, value);
        default:
            return {};
    }
}

bool IsTemperatureReading(TemperatureRange range, std::uint8_t temperatureUnit, float value) {
    const auto r = static_cast<std::size_t>(range);
    if (r >= std::size(kTemperatureRows) || temperatureUnit > kFahrenheit) return false;
    const UnitRow& row = kTemperatureRows[r][temperatureUnit];
    return InSpan(value, row.lower, row.upper);
}

bool IsPressureReading(std::uint8_t pressureUnit, float value) {
    if (pressureUnit >= std::size(kPressureRows)) return false;
    return InSpan(value, kPressureRows[pressureUnit].lower, kPressureRows[pressureUnit].upper);
}

bool IsWindReading(std::uint8_t windUnit, float value) {
    if (windUnit >= std::size(kWindRows)) return false;
    return InSpan(value, kWindRows[windUnit].lower, kWindRows[windUnit].upper);
}

bool IsRainReading(std::uint8_t rainUnit, float value) {
    if (rainUnit >= std::size(kRainRows)) return false;
    return InSpan(value, kRainRows[rainUnit].lower, kRainRows[rainUnit].upper);
}

bool IsLightReading(std::uint8_t lightUnit, float value, float luxPerWm2) {
    switch (lightUnit) {
        case kLux:
            return InSpan(value, 0.0, kMaxLux);
        case kFootCandles:
            return InSpan(value, 0.0, kMaxFootCandles);
        case kWattsPerSquareMetre:
            return InSpan(value, 0.0, WattsPerSquareMetreLimit(luxPerWm2));
        default:
            return false;
    }
}

std::string FormatReadingTime(const ReadingTime& time, std::uint8_t dateFormat,
                              std::string_view valueText) {
    const bool dayOrMonthFirst = dateFormat == kDayMonthYear || dateFormat == kMonthDayYear;
    if (time.IsEmpty() || valueText.find("--") != std::string_view::npos)
        return dayOrMonthFirst ? "--:--  --/--/----" : "--:--  ----/--/--";

    // No range check on the bytes: the console's values are shown as they are.
    const std::string year = Integer(time.year() + 2000, 4);
    const std::string month = Integer(time.month(), 2);
    const std::string day = Integer(time.day(), 2);
    std::string text = Integer(time.hour(), 2) + ":" + Integer(time.minute(), 2) + "  ";
    if (dateFormat == kDayMonthYear) return text + day + "/" + month + "/" + year;
    if (dateFormat == kMonthDayYear) return text + month + "/" + day + "/" + year;
    return text + year + "/" + month + "/" + day;
}

std::string FormatHumidity(std::uint8_t value, bool valid) {
    return valid ? Integer(value) + " %" : "-- %";
}

std::string FormatUvIndex(std::uint8_t value) { return value <= 13 ? Integer(value) : "--"; }

std::string FormatHeatIndex(std::uint8_t temperatureUnit, std::uint8_t value) {
    return FormatTemperature(TemperatureRange::kHeatIndex, temperatureUnit,
                             static_cast<float>(value));
}

std::string FormatWindDirection(std::uint16_t degrees) { return Integer(degrees) + "\u00B0"; }

std::string FormatRainIntensity(std::uint8_t rainUnit, float value) {
    return FormatRain(rainUnit, value) + "/h";
}

}  // namespace calvessa
