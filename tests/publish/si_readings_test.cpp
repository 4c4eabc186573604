#include "publish/si_readings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "common/raw_conversions.h"
#include "link/alarm_calibration_factory_blocks.h"

namespace calvessa {
namespace {

UnitSettings Units(std::uint8_t temperature, std::uint8_t pressure, std::uint8_t wind,
                   std::uint8_t rain, std::uint8_t light) {
    UnitSettings u;
    u.temperatureUnit = temperature;
    u.pressureUnit = pressure;
    u.windUnit = wind;
    u.rainUnit = rain;
    u.lightUnit = light;
    return u;
}

DateTimeBlock Clock(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour,
                    std::uint8_t minute, std::uint8_t second) {
    DateTimeBlock c;
    c.year = year, c.month = month, c.day = day, c.hour = hour, c.minute = minute,
    c.second = second;
    return c;
}

// Each row: one field of the current readings in one of the console's units, and the SI
// value the outlets send for it.
struct ConversionCase {
    const char* name;
    UnitSettings units;
    void (*set)(LiveRecord&);
    SiReadingIndex reading;
    std::optional<double> expected;
    float luxPerWm2 = 126.7f;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

const UnitSettings kSi = Units(kCelsius, kHpa, kMetresPerSecond, kMillimetres, kLux);
const UnitSettings kImperial = Units(kFahrenheit, kInHg, kMph, kInches, kFootCandles);

// clang-format off
const ConversionCase kConversionCases[] = {
    {"CelsiusPassesThrough", kSi, [](LiveRecord& r) { r.outdoorTemperature = 21.3f; }, kSiOutdoorTemperature, 21.3},
    {"FahrenheitBecomesCelsius", kImperial, [](LiveRecord& r) { r.outdoorTemperature = 70.7f; }, kSiOutdoorTemperature, 21.5},
    {"FahrenheitBelowZeroCelsius", kImperial, [](LiveRecord& r) { r.indoorTemperature = 14.0f; }, kSiIndoorTemperature, -10.0},
    {"FahrenheitDewPoint", kImperial, [](LiveRecord& r) { r.dewPoint = -40.0f; }, kSiDewPoint, -40.0},
    {"FahrenheitWindChill", kImperial, [](LiveRecord& r) { r.windChill = 50.0f; }, kSiWindChill, 10.0},
    {"HeatIndexWholeFahrenheit", kImperial, [](LiveRecord& r) { r.heatIndex = 86; }, kSiHeatIndex, 30.0},
    {"HeatIndexWholeCelsius", kSi, [](LiveRecord& r) { r.heatIndex = 27; }, kSiHeatIndex, 27.0},
    {"HeatIndexBelowItsSpanIsNoReading", kSi, [](LiveRecord& r) { r.heatIndex = 26; }, kSiHeatIndex, std::nullopt},
    {"HpaPassesThrough", kSi, [](LiveRecord& r) { r.relativePressure = 1013.2f; }, kSiRelativePressure, 1013.2},
    {"InHgBecomesHpa", kImperial, [](LiveRecord& r) { r.relativePressure = 29.92f; }, kSiRelativePressure, 1013.21},
    {"MmHgBecomesHpa", Units(0, kMmHg, 0, 0, 0), [](LiveRecord& r) { r.absolutePressure = 760.0f; }, kSiAbsolutePressure, 1013.25},
    {"AbsolutePressureIsNotTheRelativeOne", kSi, [](LiveRecord& r) { r.absolutePressure = 1003.5f; }, kSiAbsolutePressure, 1003.5},
    {"MetresPerSecondPassThrough", kSi, [](LiveRecord& r) { r.windSpeed = 3.4f; }, kSiWindSpeed, 3.4},
    {"KmhBecomesMetresPerSecond", Units(0, 0, kKmPerHour, 0, 0), [](LiveRecord& r) { r.windSpeed = 36.0f; }, kSiWindSpeed, 10.0},
    {"KnotsBecomeMetresPerSecond", Units(0, 0, kKnots, 0, 0), [](LiveRecord& r) { r.gustSpeed = 19.4f; }, kSiGustSpeed, 9.98},
    {"MphBecomesMetresPerSecond", kImperial, [](LiveRecord& r) { r.gustSpeed = 22.4f; }, kSiGustSpeed, 10.01},
    {"FeetPerSecondBecomeMetresPerSecond", Units(0, 0, kFeetPerSecond, 0, 0), [](LiveRecord& r) { r.windSpeed = 32.8f; }, kSiWindSpeed, 10.0},
    {"BeaufortForceBecomesItsMiddleSpeed", Units(0, 0, kBeaufort, 0, 0), [](LiveRecord& r) { r.windSpeed = 4.0f; }, kSiWindSpeed, 6.69},
    {"BeaufortCalmIsZero", Units(0, 0, kBeaufort, 0, 0), [](LiveRecord& r) { r.windSpeed = 0.0f; }, kSiWindSpeed, 0.0},
    {"WindDirectionInDegrees", kSi, [](LiveRecord& r) { r.windDirection = 359; }, kSiWindDirection, 359.0},
    {"WindDirectionNorthIsZeroNotMissing", kSi, [](LiveRecord& r) { r.windDirection = 0; }, kSiWindDirection, 0.0},
    {"WindDirectionBeyond359IsNoReading", kSi, [](LiveRecord& r) { r.windDirection = 360; }, kSiWindDirection, std::nullopt},
    {"InchesOfRainBecomeMillimetres", kImperial, [](LiveRecord& r) { r.dailyRain = 1.0f; }, kSiDailyRain, 25.4},
    {"WeeklyRainFromItsOwnField", kSi, [](LiveRecord& r) { r.weeklyRain = 12.3f; }, kSiWeeklyRain, 12.3},
    {"MonthlyRainFromItsOwnField", kSi, [](LiveRecord& r) { r.monthlyRain = 45.6f; }, kSiMonthlyRain, 45.6},
    {"YearlyRainFromItsOwnField", kImperial, [](LiveRecord& r) { r.yearlyRain = 10.0f; }, kSiYearlyRain, 254.0},
    {"RainIntensityInMillimetresPerHour", kImperial, [](LiveRecord& r) { r.rainIntensity = 0.5f; }, kSiRainRate, 12.7},
    {"ZeroRainIsAReading", kSi, [](LiveRecord& r) { r.dailyRain = 0.0f; }, kSiDailyRain, 0.0},
    {"LuxPassesThrough", kSi, [](LiveRecord& r) { r.light = 1000.5f; }, kSiIlluminance, 1000.5},
    {"FootCandlesBecomeLux", kImperial, [](LiveRecord& r) { r.light = 100.0f; }, kSiIlluminance, 1076.4},
    {"LuxGiveIrradianceThroughTheLightFactor", kSi, [](LiveRecord& r) { r.light = 12670.0f; }, kSiIrradiance, 100.0},
    {"WattsPerSquareMetrePassThrough", Units(0, 0, 0, 0, kWattsPerSquareMetre), [](LiveRecord& r) { r.light = 100.0f; }, kSiIrradiance, 100.0},
    {"WattsPerSquareMetreGiveLux", Units(0, 0, 0, 0, kWattsPerSquareMetre), [](LiveRecord& r) { r.light = 100.0f; }, kSiIlluminance, 12670.0},
    {"IrradianceWithoutALightFactorIsNoReading", kSi, [](LiveRecord& r) { r.light = 12670.0f; }, kSiIrradiance, std::nullopt, NoReading},
    {"IrradianceWithAZeroFactorIsNoReading", kSi, [](LiveRecord& r) { r.light = 12670.0f; }, kSiIrradiance, std::nullopt, 0.0f},
    {"LuxWithoutALightFactorStayLux", kSi, [](LiveRecord& r) { r.light = 12670.0f; }, kSiIlluminance, 12670.0, NoReading},
    {"IndoorHumidityInPercent", kSi, [](LiveRecord& r) { r.indoorHumidity = 45; }, kSiIndoorHumidity, 45.0},
    {"IndoorHumidityZeroIsNoReading", kSi, [](LiveRecord& r) { r.indoorHumidity = 0; }, kSiIndoorHumidity, std::nullopt},
    {"OutdoorHumidityZeroIsAReading", kSi, [](LiveRecord& r) { r.outdoorHumidity = 0; }, kSiOutdoorHumidity, 0.0},
    {"OutdoorHumidityAbove99IsNoReading", kSi, [](LiveRecord& r) { r.outdoorHumidity = 100; }, kSiOutdoorHumidity, std::nullopt},
    {"UvIndexIsAPlainNumber", kSi, [](LiveRecord& r) { r.uvIndex = 13; }, kSiUvIndex, 13.0},
    {"UvIndexZeroIsAReading", kSi, [](LiveRecord& r) { r.uvIndex = 0; }, kSiUvIndex, 0.0},
    {"UvIndexAbove13IsNoReading", kSi, [](LiveRecord& r) { r.uvIndex = 14; }, kSiUvIndex, std::nullopt},
    {"TemperatureAboveItsSpanIsNoReading", kSi, [](LiveRecord& r) { r.outdoorTemperature = 60.1f; }, kSiOutdoorTemperature, std::nullopt},
    {"NotANumberIsNoReading", kSi, [](LiveRecord& r) { r.windSpeed = std::numeric_limits<float>::quiet_NaN(); }, kSiWindSpeed, std::nullopt},
    {"UnknownUnitCodeIsNoReading", Units(2, 0, 0, 0, 0), [](LiveRecord& r) { r.outdoorTemperature = 20.0f; }, kSiOutdoorTemperature, std::nullopt},
};
// clang-format on

class SiConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(SiConversion, ConsoleUnitsBecomeSiUnits) {
    const ConversionCase& c = GetParam();
    LiveRecord live;
    c.set(live);
    const SiReadings si = ToSiReadings(live, c.units, c.luxPerWm2, DateTimeBlock{});
    ASSERT_EQ(si.values[c.reading].has_value(), c.expected.has_value())
        << kSiReadings[c.reading].key;
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*si.values[c.reading], *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, SiConversion, testing::ValuesIn(kConversionCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The reset record holds every marker: NoReading, 0xFF and 0xFFFF. None may reach an
// outlet as 0 or 255, in any of the console's units.
TEST(SiReadings, EveryNoValueMarkerIsNoReadingInEveryUnit) {
    for (const UnitSettings& units :
         {kSi, kImperial, Units(kFahrenheit, kMmHg, kBeaufort, kInches, kWattsPerSquareMetre)}) {
        const SiReadings si = ToSiReadings(LiveRecord{}, units, 126.7f, DateTimeBlock{});
        for (std::size_t i = 0; i < kSiReadingCount; ++i)
            EXPECT_FALSE(si.values[i].has_value()) << kSiReadings[i].key;
        EXPECT_FALSE(si.time.has_value());
    }
}

// The station data while no console is connected gives no reading, but for the rain
// rate, whose bytes the reset leaves as they are.
TEST(SiReadings, ResetStationDataGivesNoReadingAndNoTime) {
    StationData data;
    const SiReadings si = ToSiReadings(data.Snapshot());
    for (std::size_t i = 0; i < kSiReadingCount; ++i)
        if (i != kSiRainRate) {
            EXPECT_FALSE(si.values[i].has_value()) << kSiReadings[i].key;
        }
    EXPECT_FALSE(si.time.has_value());
}

// The snapshot form reads the units from SETUP and the light factor from CALIBRATION,
// not their defaults.
TEST(SiReadings, SnapshotTakesUnitsAndLightFactorFromTheirBlocks) {
    StationData data;
    LiveRecord live;
    live.outdoorTemperature = 70.7f;
    live.light = 1000.0f;
    SetupBlock setup;
    setup.temperatureUnit = kFahrenheit;
    CalibrationBlock calibration;
    calibration.luxPerWm2 = 100.0f;
    const auto clock = Clock(2026, 12, 24, 18, 5, 9).Encode();
    ASSERT_TRUE(data.ApplyBlock(kLiveIndex, live.Encode()));
    ASSERT_TRUE(data.ApplyBlock(kSetupIndex, setup.Encode()));
    ASSERT_TRUE(data.ApplyBlock(kCalibrationIndex, calibration.Encode()));
    ASSERT_TRUE(data.ApplyBlock(kDateTimeIndex, clock));
    const SiReadings si = ToSiReadings(data.Snapshot());
    EXPECT_EQ(si.Value("outdoor_temperature"), 21.5);
    EXPECT_EQ(si.Value("irradiance"), 10.0);
    EXPECT_EQ(si.time, "2026-12-24T18:05:09");
}

struct ClockCase {
    const char* name;
    DateTimeBlock clock;
    std::optional<std::string> expected;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

const ClockCase kClockCases[] = {
    {"PaddedWallClockWithoutZone", Clock(2027, 1, 2, 3, 4, 5), "2027-01-02T03:04:05"},
    {"ResetMarkersAreNoTime", DateTimeBlock{}, std::nullopt},
    {"MonthZeroIsNoTime", Clock(2027, 0, 2, 3, 4, 5), std::nullopt},
    {"HourTwentyFourIsNoTime", Clock(2027, 1, 2, 24, 4, 5), std::nullopt},
    {"SecondSixtyIsNoTime", Clock(2027, 1, 2, 3, 4, 60), std::nullopt},
    {"YearBefore2000IsNoTime", Clock(1999, 12, 31, 23, 59, 59), std::nullopt},
};

class SiClock : public testing::TestWithParam<ClockCase> {};

TEST_P(SiClock, ConsoleClockTextOrNone) {
    EXPECT_EQ(ConsoleTimeText(GetParam().clock), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, SiClock, testing::ValuesIn(kClockCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Home Assistant keeps a reading's history under its key: a renamed or repeated key
// would start a new entity and strand the old one.
TEST(SiReadingTable, KeysAreUniqueAndKeepTheirNames) {
    std::set<std::string_view> keys;
    for (const SiReadingInfo& r : kSiReadings) EXPECT_TRUE(keys.insert(r.key).second) << r.key;
    const char* const expected[] = {
        "indoor_temperature", "indoor_humidity", "outdoor_temperature", "outdoor_humidity",
        "dew_point",          "wind_chill",      "heat_index",          "absolute_pressure",
        "relative_pressure",  "wind_speed",      "gust_speed",          "wind_direction",
        "rain_rate",          "daily_rain",      "weekly_rain",         "monthly_rain",
        "yearly_rain",        "illuminance",     "irradiance",          "uv_index"};
    for (std::size_t i = 0; i < kSiReadingCount; ++i) EXPECT_EQ(kSiReadings[i].key, expected[i]);
}

// The resetting rain totals must be total_increasing, or Home Assistant's statistics
// count every reset as negative rain; everything else is a measurement.
TEST(SiReadingTable, RainTotalsAreTotalIncreasingAndTheRestMeasurements) {
    for (const SiReadingInfo& r : kSiReadings) {
        const bool total = r.deviceClass == "precipitation";
        const std::string_view expected = total                               ? "total_increasing"
                                          : r.deviceClass == "wind_direction" ? "measurement_angle"
                                                                              : "measurement";
        EXPECT_EQ(r.stateClass, expected) << r.key;
        EXPECT_FALSE(r.name.empty()) << r.key;
    }
    EXPECT_EQ(kSiReadings[kSiUvIndex].deviceClass, "");
    EXPECT_EQ(kSiReadings[kSiRelativePressure].unit, "hPa");
    EXPECT_EQ(kSiReadings[kSiIlluminance].unit, "lx");
}

TEST(SiReadings, UnknownKeyHasNoValue) {
    LiveRecord live;
    live.outdoorTemperature = 10.0f;
    const SiReadings si = ToSiReadings(live, kSi, NoReading, DateTimeBlock{});
    EXPECT_EQ(si.Value("outdoor_temperature"), 10.0);
    EXPECT_FALSE(si.Value("outdoor_temp").has_value());
}

}  // namespace
}  // namespace calvessa
