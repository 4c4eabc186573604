/*
 * Turns a console's live readings, whichever units it is set to, into one fixed set of metric
 * values. A station snapshot is decoded into its live, clock and calibration blocks; the overload
 * for a live record then tests each field in the console's own unit and converts it. A field that
 * fails its test becomes an empty optional and leaves the other fields alone. Rounding comes last,
 * with the decimals from kSiReadings, whose rows must stay in the order of the kSi indexes because
 * values and rows are paired by position.
 */
#include "publish/si_readings.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/raw_conversions.h"
#include "display/dashboard_texts.h"
#include "display/units.h"
#include "link/alarm_calibration_factory_blocks.h"

namespace calvessa {

// clang-format off
const std::array<SiReadingInfo, kSiReadingCount> kSiReadings{{
    {"indoor_temperature",  "Indoor temperature",   "\u00B0C",        "temperature",             "measurement",      2},
    {"indoor_humidity",     "Indoor humidity",      "%",              "humidity",                "measurement",      0},
    {"outdoor_temperature", "Outdoor temperature",  "\u00B0C",        "temperature",             "measurement",      2},
    {"outdoor_humidity",    "Outdoor humidity",     "%",              "humidity",                "measurement",      0},
    {"dew_point",           "Dew point",            "\u00B0C",        "temperature",             "measurement",      2},
    {"wind_chill",          "Wind chill",           "\u00B0C",        "temperature",             "measurement",      2},
    {"heat_index",          "Heat index",           "\u00B0C",        "temperature",             "measurement",      2},
    {"absolute_pressure",   "Absolute pressure",    "hPa",            "atmospheric_pressure",    "measurement",      2},
    {"relative_pressure",   "Relative pressure",    "hPa",            "atmospheric_pressure",    "measurement",      2},
    {"wind_speed",          "Wind speed",           "m/s",            "wind_speed",              "measurement",      2},
    {"gust_speed",          "Gust speed",           "m/s",            "wind_speed",              "measurement",      2},
    {"wind_direction",      "Wind direction",       "\u00B0",         "wind_direction",          "measurement_angle", 0},
    {"rain_rate",           "Rain rate",            "mm/h",           "precipitation_intensity", "measurement",      2},
    {"daily_rain",          "Daily rain",           "mm",             "precipitation",           "total_increasing", 2},
    {"weekly_rain",         "Weekly rain",          "mm",             "precipitation",           "total_increasing", 2},
    {"monthly_rain",        "Monthly rain",         "mm",             "precipitation",           "total_increasing", 2},
    {"yearly_rain",         "Yearly rain",          "mm",             "precipitation",           "total_increasing", 2},
    {"illuminance",         "Illuminance",          "lx",             "illuminance",             "measurement",      1},
    {"irradiance",          "Solar irradiance",     "W/m\u00B2",      "irradiance",              "measurement",      2},
    {"uv_index",            "UV index",             "UV index",       "",                        "measurement",      0},
}};
// clang-format on

namespace {

// Exact factors into the SI unit of each quantity.
constexpr double kHpaPerInHg = 33.86388640341;  // 25.4 mmHg
constexpr double kHpaPerMmHg = 1.333223684211;  // 101325 Pa / 760 / 100
constexpr double kMpsPerKmh = 1.0 / 3.6;
// A nautical mile is 1852 m, so 10 knots are 5.144 m/s, which rounds to 5.14.
constexpr double kMpsPerKnot = 1852.0 / 3600.0;
constexpr double kMpsPerMph = 0.44704;
constexpr double kMpsPerFtps = 0.3048;
constexpr double kMmPerInch = 25.4;
constexpr double kLuxPerFootCandle = 10.76391041671;  // 1 lm/ft²

// Halves round away from zero. With two decimals -0.004 becomes -0.4, then -0.0; that compares
// equal to 0.0, so the last line swaps it for a plain zero.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    return r == 0.0 ? 0.0 : r;  // no "-0" on the wire
}

// Any unit code other than kFahrenheit is taken as Celsius and passes through unchanged; 50 °F
// gives 18 * 5 / 9 = 10 °C.
double CelsiusOf(double value, std::uint8_t temperatureUnit) {
    return temperatureUnit == kFahrenheit ? (value - 32.0) * 5.0 / 9.0 : value;
}

// The range test takes the raw value together with its unit, so it has to come before the
// conversion. The range tells which kind of temperature is being judged, as dew point and heat
// index are tested apart from air.
std::optional<double> Temperature(TemperatureRange range, std::uint8_t unit, float value) {
    if (!IsTemperatureReading(range, unit, value)) return std::nullopt;
    return CelsiusOf(value, unit);
}

// A unit that is neither inHg nor mmHg leaves the value as it is, taken as hPa. 29.92 inHg comes
// out as 1013.207, published as 1013.21.
std::optional<double> Pressure(std::uint8_t unit, float value) {
    if (!IsPressureReading(unit, value)) return std::nullopt;
    if (unit == kInHg) return value * kHpaPerInHg;
    if (unit == kMmHg) return value * kHpaPerMmHg;
    return value;
}

std::optional<double> Wind(std::uint8_t unit, float value) {
    if (!IsWindReading(unit, value)) return std::nullopt;
    const double v = value;
    switch (unit) {
        case kKmPerHour:
            return v * kMpsPerKmh;
        case kKnots:
            return v * kMpsPerKnot;
        case kMph:
            return v * kMpsPerMph;
        case kFeetPerSecond:
            return v * kMpsPerFtps;
        // Force 4 gives 4^1.5 = 8, and 0.836 * 8 = 6.688 m/s, rounded later to 6.69. Forces are
        // whole steps, so neighbouring results lie far apart compared with the other units.
        case kBeaufort:
            // The force as a speed, by the scale's own formula: v = 0.836 B^1.5 m/s,
            // the middle of each force's band.
            return 0.836 * std::pow(v, 1.5);
        // Metres per second needs no factor. A new wind unit needs its own case above, or its
        // values would go out unconverted.
        default:
            return v;
    }
}

std::optional<double> Rain(std::uint8_t unit, float value) {
    if (!IsRainReading(unit, value)) return std::nullopt;
    return unit == kInches ? value * kMmPerInch : static_cast<double>(value);
}

// A factor that can turn lux into W/m² and back: set, finite and above zero.
std::optional<double> LightFactor(float luxPerWm2) {
    // The finite test is needed beside the comparison with zero: NaN compares false with
    // everything, so "<= 0" alone would let it through. Zero must go because Irradiance divides by
    // this factor.
    if (luxPerWm2 == NoReading || !std::isfinite(luxPerWm2) || luxPerWm2 <= 0.0f)
        return std::nullopt;
    return luxPerWm2;
}

// Light arrives in one of three units, and only W/m² needs the calibration factor: 500 W/m² at 120
// lx per W/m² gives 60000 lx. Foot-candles have a fixed factor, and any other unit is taken as
// lux.
std::optional<double> Illuminance(std::uint8_t unit, float value, float luxPerWm2) {
    if (!IsLightReading(unit, value, luxPerWm2)) return std::nullopt;
    if (unit == kFootCandles) return value * kLuxPerFootCandle;
    if (unit == kWattsPerSquareMetre) {
        const auto factor = LightFactor(luxPerWm2);
        if (!factor) return std::nullopt;
        return value * *factor;
    }
    return value;
}

// The reverse of Illuminance. A console set to W/m² has its value passed on as it is, while the
// other units go through lux and are divided by the factor: 60000 lx at 120 gives 500 W/m².
std::optional<double> Irradiance(std::uint8_t unit, float value, float luxPerWm2) {
    if (unit == kWattsPerSquareMetre) {
        if (!IsLightReading(unit, value, luxPerWm2)) return std::nullopt;
        return value;
    }
    const auto lux = Illuminance(unit, value, luxPerWm2);
    // Checked here as well, because Illuminance looks at the factor only for W/m². With lux or
    // foot-candles an unusable factor therefore costs the irradiance but not the illuminance.
    const auto factor = LightFactor(luxPerWm2);
    if (!lux || !factor) return std::nullopt;
    return *lux / *factor;
}

// The caller makes the validity test, since each byte reading has its own; this only pairs the
// result with the value.
std::optional<double> Byte(std::uint8_t value, bool valid) {
    if (!valid) return std::nullopt;
    return value;
}

// Pads with zeros on the left, so 7 at width 2 becomes "07"; width is a minimum and cuts nothing.
// The buffer holds eight digits and ec is not looked at, so callers must pass shorter numbers, as
// ConsoleTimeText does after its range tests.
void AppendNumber(std::string& out, unsigned value, std::size_t width) {
    char digits[8];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    const std::size_t length = static_cast<std::size_t>(end - digits);
    if (length < width) out.append(width - length, '0');
    out.append(digits, end);
}

}  // namespace

// Gives 19 characters such as "2024-03-05T07:08:09", with no UTC offset: it is the console's own
// clock, in whatever zone that is set to. One field out of range drops the whole text.
std::optional<std::string> ConsoleTimeText(const DateTimeBlock& c) {
    if (c.year < 2000 || c.year > 2099 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 ||
        c.hour > 23 || c.minute > 59 || c.second > 59)
        return std::nullopt;
    std::string text;
    text.reserve(19);
    AppendNumber(text, c.year, 4);
    text += '-';
    AppendNumber(text, c.month, 2);
    text += '-';
    AppendNumber(text, c.day, 2);
    text += 'T';
    AppendNumber(text, c.hour, 2);
    text += ':';
    AppendNumber(text, c.minute, 2);
    text += ':';
    AppendNumber(text, c.second, 2);
    return text;
}

// The units must be those the record was taken in, as nothing in a value shows its unit: 50 read
// as Fahrenheit gives 10 °C, read as Celsius it stays 50.
SiReadings ToSiReadings(const LiveRecord& live, const UnitSettings& units, float luxPerWm2,
                        const DateTimeBlock& clock) {
    SiReadings si;
    auto& v = si.values;
    const std::uint8_t t = units.temperatureUnit;
    v[kSiIndoorTemperature] = Temperature(TemperatureRange::kAir, t, live.indoorTemperature);
    v[kSiIndoorHumidity] =
        Byte(live.indoorHumidity, IsDashboardIndoorHumidity(live.indoorHumidity));
    v[kSiOutdoorTemperature] = Temperature(TemperatureRange::kAir, t, live.outdoorTemperature);
    v[kSiOutdoorHumidity] =
        Byte(live.outdoorHumidity, IsDashboardOutdoorHumidity(live.outdoorHumidity));
    v[kSiDewPoint] = Temperature(TemperatureRange::kDewPointWindChill, t, live.dewPoint);
    v[kSiWindChill] = Temperature(TemperatureRange::kDewPointWindChill, t, live.windChill);
    v[kSiHeatIndex] =
        Temperature(TemperatureRange::kHeatIndex, t, static_cast<float>(live.heatIndex));
    v[kSiAbsolutePressure] = Pressure(units.pressureUnit, live.absolutePressure);
    v[kSiRelativePressure] = Pressure(units.pressureUnit, live.relativePressure);
    v[kSiWindSpeed] = Wind(units.windUnit, live.windSpeed);
    v[kSiGustSpeed] = Wind(units.windUnit, live.gustSpeed);
    // 360 gives no reading; it is not wrapped to 0.
    v[kSiWindDirection] =
        live.windDirection <= 359 ? std::optional<double>(live.windDirection) : std::nullopt;
    v[kSiRainRate] = Rain(units.rainUnit, live.rainIntensity);
    v[kSiDailyRain] = Rain(units.rainUnit, live.dailyRain);
    v[kSiWeeklyRain] = Rain(units.rainUnit, live.weeklyRain);
    v[kSiMonthlyRain] = Rain(units.rainUnit, live.monthlyRain);
    v[kSiYearlyRain] = Rain(units.rainUnit, live.yearlyRain);
    // Both light readings come from the same live.light, so the console's light unit decides which
    // of them is converted.
    v[kSiIlluminance] = Illuminance(units.lightUnit, live.light, luxPerWm2);
    v[kSiIrradiance] = Irradiance(units.lightUnit, live.light, luxPerWm2);
    v[kSiUvIndex] = Byte(live.uvIndex, IsUvIndexReading(live.uvIndex));
    // Rounding waits until here so that irradiance is worked out from unrounded lux. Index i picks
    // both the value and its table row; empty readings stay empty.
    for (std::size_t i = 0; i < kSiReadingCount; ++i)
        if (v[i]) v[i] = Rounded(*v[i], kSiReadings[i].decimals);
    // A clock that fails its tests leaves only the time empty; the readings still go out.
    si.time = ConsoleTimeText(clock);
    return si;
}

// A block that does not decode is replaced by a default-constructed one, so this returns a result
// in every case. Such defaults get no special treatment: they pass through the same tests as real
// data.
SiReadings ToSiReadings(const StationSnapshot& station) {
    const LiveRecord live = LiveRecord::Decode(station.Block(kLiveIndex)).value_or(LiveRecord{});
    const DateTimeBlock clock =
        DateTimeBlock::Decode(station.Block(kDateTimeIndex)).value_or(DateTimeBlock{});
    const float luxPerWm2 = CalibrationBlock::Decode(station.Block(kCalibrationIndex))
                                .value_or(CalibrationBlock{})
                                .luxPerWm2;
    return ToSiReadings(live, station.Units(), luxPerWm2, clock);
}

// Searches the table by key and returns the rounded value. An unknown key and a known reading
// without a value both give nullopt, so a caller cannot tell them apart.
std::optional<double> SiReadings::Value(std::string_view key) const {
    for (std::size_t i = 0; i < kSiReadingCount; ++i)
        if (kSiReadings[i].key == key) return values[i];
    return std::nullopt;
}

}  // namespace calvessa
