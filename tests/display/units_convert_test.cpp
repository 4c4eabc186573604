/*
 * Checks the steps that turn stored integers into readings: the conversions to the user's unit,
 * the UV index lookup and the validity windows. Conversions and windows are separate, and a
 * conversion does not reject everything a window does. A raw temperature of -32768 still converts
 * to -3276.8 °C, and a wind of 65535 to 23592.6 km/h, although their windows start at -400 and end
 * at 500.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "display/units.h"

namespace calvessa {
namespace {

// Wrapping each call in a lambda without arguments lets one table cover functions with different
// parameters. Temperature, pressure, wind, rain and light are stored in tenths: 254 is 25.4 mm or
// 1.0 inch. Span limits apply to the raw number, so 601 is too high in °F as well as in °C.
struct ConvertCase {
    const char* name;
    float (*convert)();
    float expected;
};

// Each row: a stored integer in base units, the user's unit, the value the history shows.
// clang-format off
const ConvertCase kConvertCases[] = {
    {"CelsiusTenths", [] { return TemperatureFromRaw(600, kCelsius); }, 60.0f},
    {"CelsiusNegative", [] { return TemperatureFromRaw(-400, kCelsius); }, -40.0f},
    {"CelsiusAboveSpan", [] { return TemperatureFromRaw(601, kCelsius); }, NoReading},
    {"FahrenheitAboveSpan", [] { return TemperatureFromRaw(601, kFahrenheit); }, NoReading},
    {"CelsiusHasNoLowerTest", [] { return TemperatureFromRaw(-32768, kCelsius); }, -3276.8f},
    {"FahrenheitRoundsHalfAwayFromZero", [] { return TemperatureFromRaw(215, kFahrenheit); }, 70.7f},
    {"FahrenheitNegativeRoundsAwayFromZero", [] { return TemperatureFromRaw(-5, kFahrenheit); }, 31.1f},
    {"FahrenheitMinusOneTenth", [] { return TemperatureFromRaw(-1, kFahrenheit); }, 31.8f},
    {"FahrenheitLowerEnd", [] { return TemperatureFromRaw(-400, kFahrenheit); }, -40.0f},
    {"FahrenheitUpperEnd", [] { return TemperatureFromRaw(600, kFahrenheit); }, 140.0f},
    {"UnknownTemperatureUnitIsCelsius", [] { return TemperatureFromRaw(215, 2); }, 21.5f},

    {"Hpa", [] { return PressureFromRaw(10132, kHpa); }, 1013.2f},
    {"InHg", [] { return PressureFromRaw(10132, kInHg); }, 29.92f},
    {"MmHg", [] { return PressureFromRaw(10132, kMmHg); }, 760.0f},
    {"HpaUpperEnd", [] { return PressureFromRaw(11000, kHpa); }, 1100.0f},
    {"PressureAboveSpan", [] { return PressureFromRaw(11001, kHpa); }, NoReading},
    {"InHgAboveSpan", [] { return PressureFromRaw(11001, kInHg); }, NoReading},
    {"InHgLowerEnd", [] { return PressureFromRaw(3000, kInHg); }, 8.86f},
    {"MmHgLowerEnd", [] { return PressureFromRaw(3000, kMmHg); }, 225.0f},
    {"UnknownPressureUnitIsHpa", [] { return PressureFromRaw(10132, 3); }, 1013.2f},

    {"Mps", [] { return WindFromRaw(100, kMetresPerSecond); }, 10.0f},
    {"Kmh", [] { return WindFromRaw(100, kKmPerHour); }, 36.0f},
    {"Knot", [] { return WindFromRaw(100, kKnots); }, 19.4f},
    {"Mph", [] { return WindFromRaw(100, kMph); }, 22.4f},
    {"Ftps", [] { return WindFromRaw(100, kFeetPerSecond); }, 32.8f},
    {"KmhUpperEnd", [] { return WindFromRaw(500, kKmPerHour); }, 180.0f},
    {"KmhOfLargeRawDoesNotWrapAround", [] { return WindFromRaw(65535, kKmPerHour); }, 23592.6f},
    {"BftCalm", [] { return WindFromRaw(2, kBeaufort); }, 0.0f},
    {"BftFirstStep", [] { return WindFromRaw(3, kBeaufort); }, 1.0f},
    {"BftBelowLastBound", [] { return WindFromRaw(325, kBeaufort); }, 11.0f},
    {"BftLastBound", [] { return WindFromRaw(326, kBeaufort); }, 12.0f},
    {"BftMissingWord", [] { return WindFromRaw(0xFFFF, kBeaufort); }, 12.0f},
    {"UnknownWindUnitIsMps", [] { return WindFromRaw(100, 6); }, 10.0f},

    {"Mm", [] { return RainFromRaw(254, kMillimetres); }, 25.4f},
    {"Inches", [] { return RainFromRaw(254, kInches); }, 1.0f},
    {"MmUpperEnd", [] { return RainFromRaw(99999, kMillimetres); }, 9999.9f},
    {"InchesUpperEnd", [] { return RainFromRaw(99999, kInches); }, 393.7f},
    {"InchesOfLargestCount", [] { return RainFromRaw(0xFFFFFFFF, kInches); }, 16909320.0f},
    {"UnknownRainUnitIsMm", [] { return RainFromRaw(254, 2); }, 25.4f},

    {"Lux", [] { return LightFromRaw(3000000, 126.7f, kLux); }, 300000.0f},
    {"Fc", [] { return LightFromRaw(10764, 126.7f, kFootCandles); }, 100.0f},
    {"Wm2FourDecimals", [] { return LightFromRaw(1267000, 126.7f, kWattsPerSquareMetre); }, 1000.0f},
    {"Wm2RoundsToFourDecimals", [] { return LightFromRaw(1, 3.0f, kWattsPerSquareMetre); }, 0.0333f},
    {"Wm2ZeroFactorIsNoReading", [] { return LightFromRaw(1000, 0.0f, kWattsPerSquareMetre); }, NoReading},
    {"Wm2NegativeFactorIsNoReading", [] { return LightFromRaw(1000, -126.7f, kWattsPerSquareMetre); }, NoReading},
    {"Wm2NanFactorIsNoReading", [] { return LightFromRaw(1000, std::numeric_limits<float>::quiet_NaN(), kWattsPerSquareMetre); }, NoReading},
    {"Wm2TinyFactorOverflowIsNoReading", [] { return LightFromRaw(3000000, 1e-6f, kWattsPerSquareMetre); }, NoReading},
    {"UnknownLightUnitIsLux", [] { return LightFromRaw(1234, 126.7f, 3); }, 123.4f},
};
// clang-format on

void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

// Returns the last part of the test name, as in
// Units/ConvertStored.GivesTheValueInTheUsersUnit/InHg. Names in the table must therefore be
// unique and free of spaces.
std::string CaseName(const testing::TestParamInfo<ConvertCase>& info) { return info.param.name; }

class ConvertStored : public testing::TestWithParam<ConvertCase> {};

// Compared without tolerance, so the conversion has to do the rounding itself: raw -1 is 31.82 °F
// and must come back as 31.8f. The exact comparison also relies on NoReading being an ordinary
// number, because NaN never equals itself.
TEST_P(ConvertStored, GivesTheValueInTheUsersUnit) {
    EXPECT_EQ(GetParam().convert(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Units, ConvertStored, testing::ValuesIn(kConvertCases), CaseName);

// The index is the position of the first bound above the raw value. Raw 98 gives 0, 99 gives 1 and
// 540 gives 2, so a value equal to a bound already belongs to the next index. From 6778 on the
// result stays 15, and negative values give 0.
TEST(UvIndexFromRaw, FirstBoundAboveTheRawValueGivesTheIndex) {
    const struct {
        // The lowest int is written below as -2147483647 - 1, since 2147483648 by itself does not
        // fit in an int.
        int raw;
        int index;
    } cases[] = {
        {-1, 0},
        {0, 0},
        {98, 0},
        {99, 1},
        {539, 1},
        {540, 2},
        {6276, 14},
        {6777, 14},
        {6778, 15},
        {32767, 15},
        {-2147483647 - 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(UvIndexFromRaw(c.raw), c.index) << "raw " << c.raw;
}

// Tests the lower ends for temperature and pressure, whose upper ends are covered by the
// conversion cases, and the upper ends for the rest. The end itself is valid in each window. For
// UV the top value 32767 is invalid, even though UvIndexFromRaw would turn it into 15.
TEST(StoredWindows, OutsideTheWindowIsNoReading) {
    const struct {
        const char* what;
        // Already computed when the table is built, so a failure shows just true or false; the
        // text in what supplies the quantity and raw value.
        bool valid;
        bool expected;
    } cases[] = {
        {"temperature -401", IsStoredTemperatureValid(-401), false},
        {"temperature -400", IsStoredTemperatureValid(-400), true},
        {"pressure 2999", IsStoredPressureValid(2999), false},
        {"pressure 3000", IsStoredPressureValid(3000), true},
        {"wind 500", IsStoredWindValid(500), true},
        {"wind 501", IsStoredWindValid(501), false},
        {"rain 99999", IsStoredRainValid(99999), true},
        {"rain 100000", IsStoredRainValid(100000), false},
        {"light 3000000", IsStoredLightValid(3000000), true},
        {"light 3000001", IsStoredLightValid(3000001), false},
        {"uv 32766", IsStoredUvValid(32766), true},
        {"uv 32767", IsStoredUvValid(32767), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.valid, c.expected) << c.what;
}

}  // namespace
}  // namespace calvessa
