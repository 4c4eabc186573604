/*
 * Checks the texts of the dashboard and the rain totals for its charts, by passing a live record,
 * an extremes record, units and a light factor through MakeDashboardFrame. Records start out
 * reset, which counts as missing, and a test fills in the fields it needs. Whole grids are written
 * as lists in row order and laid out with kDashboardRows, the table that says which boxes exist.
 * Single rules are tables of cases run as parameterized tests, and the last group reads numbers
 * back out of finished texts.
 */
#include "display/dashboard_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "display/units.h"

namespace calvessa {
namespace {

// Light factor in lux per w/m2, which sets where a w/m2 reading stops being shown. 300000 lux
// divided by 126.7 is about 2367.798, so the cases below expect 2367.79 as a text and 2367.8 as
// dashes. Another factor would move that limit.
constexpr float kLuxPerWm2 = 126.7f;

// The five arguments share one type, so two of them in the wrong order still compile. Settings not
// named here, such as the date format, keep their defaults.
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

// The 41 texts row by row, Current, Max, Min, leaving out the boxes a row does not have.
DashboardTexts InRowOrder(const std::vector<std::string>& texts) {
    DashboardTexts all;
    std::size_t next = 0;
    // A row without a Min uses up two texts, and the next text goes to the Current of the
    // following row. The size test keeps a short list from being read past its end.
    for (std::size_t row = 0; row < kDashboardRowCount; ++row)
        for (std::size_t col = 0; col < kDashboardColumnCount; ++col)
            if (kDashboardRows[row].cells[col] && next < texts.size()) {
                all[row][col] = texts[next++];
            }
    // Catches a list with too many texts. One that is too short passes here but leaves its last
    // boxes empty, so the calling test sees the difference when it compares the grids.
    EXPECT_EQ(next, texts.size());
    return all;
}

// Humidity and UV index have no unit setting, so their dashes are fixed here and the other five
// forms come from the caller. The two temperatures at the very end are the heat index, whose row
// follows light.
DashboardTexts AllDashed(const char* pressure, const char* temperature, const char* wind,
                         const char* rain, const char* light) {
    const std::string p = pressure, t = temperature, h = "-- %", w = wind, r = rain, l = light;
    return InRowOrder({p, p, p, p, p, p, t, t, t, h, h, h, t, t, t,    h,    h, h, t, t, t,
                       t, t, w, w, w, w, r, r, r, r, r, r, r, r, "--", "--", l, l, t, t});
}

DashboardTexts Texts(const LiveRecord& live, const ExtremesRecord& extremes,
                     const UnitSettings& units, float luxPerWm2) {
    return MakeDashboardFrame({live, extremes, units, luxPerWm2}).texts;
}

// Ties the row table to the lists in this file: 17 rows with a Current and a Max make 34 texts,
// and seven Min boxes bring them to 41. A new row or Min changes these numbers and the lists given
// to InRowOrder.
TEST(DashboardRows, EveryRowHasACurrentAndAMaxAndSevenHaveAMin) {
    int texts = 0;
    int minima = 0;
    for (const DashboardRowRule& row : kDashboardRows) {
        EXPECT_TRUE(row.cells[kCurrent] && row.cells[kMax]) << row.captionId;
        for (const CellRule rule : row.cells) texts += rule != nullptr;
        minima += row.cells[kMin] != nullptr;
    }
    EXPECT_EQ(texts, 41);
    EXPECT_EQ(minima, 7);
}

// With no console every block holds its reset values.
TEST(DashboardTexts, ResetBlocksGiveEveryTextInItsMissingForm) {
    EXPECT_EQ(Texts(LiveRecord{}, ExtremesRecord{}, UnitSettings{}, NoReading),
              AllDashed("--.- hpa", "--.- °C", "--.- m/s", "--.- mm", "--.- lux"));
    // The suffix follows the unit even when there is no value. Beaufort is a whole number, so its
    // dashes have no decimal part.
    EXPECT_EQ(Texts(LiveRecord{}, ExtremesRecord{},
                    Units(kFahrenheit, kInHg, kBeaufort, kInches, kWattsPerSquareMetre), NoReading),
              AllDashed("--.- inHg", "--.- °F", "-- bft", "--.- in", "--.- w/m2"));
    // The rain texts are dashes here, so the chart totals must be 0 and not the marker for a
    // missing value.
    const DashboardFrame frame = MakeDashboardFrame(DashboardReadings{});
    EXPECT_EQ(frame.windDirection, kNoWord);
    EXPECT_EQ(frame.rainTotals, (std::array<double, kRainChartCount>{}));
}

// Every field a different value, so a text taken from the wrong field shows.
TEST(DashboardTexts, EachTextComesFromItsOwnField) {
    LiveRecord live;
    live.relativePressure = 1013.1f;
    live.absolutePressure = 1003.1f;
    live.indoorTemperature = 21.1f;
    live.indoorHumidity = 41;
    live.outdoorTemperature = 11.1f;
    live.outdoorHumidity = 71;
    live.dewPoint = 5.1f;
    live.windChill = 9.1f;
    live.windSpeed = 3.1f;
    live.gustSpeed = 6.1f;
    live.rainIntensity = 99.9f;  // not on the dashboard
    live.dailyRain = 1.1f;
    live.weeklyRain = 2.1f;
    live.monthlyRain = 3.3f;
    live.yearlyRain = 4.1f;
    live.light = 500.1f;
    live.uvIndex = 3;
    live.heatIndex = 30;

    ExtremesRecord x;
    x.relativePressureMax.value = 1020.2f;
    x.relativePressureMin.value = 990.3f;
    x.absolutePressureMax.value = 1010.2f;
    x.absolutePressureMin.value = 980.3f;
    x.indoorTemperatureMax.value = 25.2f;
    x.indoorTemperatureMin.value = 18.3f;
    x.indoorHumidityMax.value = 52;
    x.indoorHumidityMin.value = 33;
    x.outdoorTemperatureMax.value = 15.2f;
    x.outdoorTemperatureMin.value = 2.3f;
    x.outdoorHumidityMax.value = 92;
    x.outdoorHumidityMin.value = 43;
    x.dewPointMax.value = 8.2f;
    x.dewPointMin.value = -1.3f;
    x.windChillMax.value = 12.2f;
    x.windChillMin.value = -5.3f;  // the dashboard shows the maximum only
    x.windSpeedMax.value = 7.2f;
    x.gustSpeedMax.value = 14.2f;
    x.dailyRainMax.value = 10.2f;
    x.weeklyRainMax.value = 20.2f;
    x.monthlyRainMax.value = 30.2f;
    x.yearlyRainMax.value = 40.2f;
    x.uvIndexMax.value = 8;
    x.heatIndexMax.value = 35;
    x.heatIndexMin.value = 27;
    x.lightMax.value = 80000.0f;

    // The first 21 texts are seven rows of three. From the wind chill's 9.1 °C on there are two
    // per row, as those rows have no Min.
    const DashboardTexts expected = InRowOrder(
        {"1013.1 hpa", "1020.2 hpa", "990.3 hpa", "1003.1 hpa", "1010.2 hpa", "980.3 hpa",
         "21.1 °C",    "25.2 °C",    "18.3 °C",   "41 %",       "52 %",       "33 %",
         "11.1 °C",    "15.2 °C",    "2.3 °C",    "71 %",       "92 %",       "43 %",
         "5.1 °C",     "8.2 °C",     "-1.3 °C",   "9.1 °C",     "12.2 °C",    "3.1 m/s",
         "7.2 m/s",    "6.1 m/s",    "14.2 m/s",  "1.1 mm",     "10.2 mm",    "2.1 mm",
         "20.2 mm",    "3.3 mm",     "30.2 mm",   "4.1 mm",     "40.2 mm",    "3",
         "8",          "500.1 lux",  "80.0 klux", "30.0 °C",    "35.0 °C"});
    EXPECT_EQ(Texts(live, x, UnitSettings{}, kLuxPerWm2), expected);
    const DashboardFrame frame = MakeDashboardFrame({live, x, UnitSettings{}, kLuxPerWm2});
    // Compared exactly: 1.1f widened to double is about 1.10000002 and would not equal 1.1, so a
    // total must carry the rounded number of its text. The order is daily, weekly, monthly,
    // yearly.
    EXPECT_EQ(frame.rainTotals, (std::array<double, kRainChartCount>{1.1, 2.1, 3.3, 4.1}));
}

struct FieldCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Setting a
    // live field goes with kCurrent, an extreme with kMax or kMin.
    void (*set)(LiveRecord&, ExtremesRecord&);
    UnitSettings units;
    DashboardRow row;
    DashboardColumn column;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it a case would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// Both settings must stay above kFieldCases, which copies them while it is initialized; objects in
// one file are initialized in order of definition.
const UnitSettings kMetric{};
const UnitSettings kImperial = Units(kFahrenheit, kInHg, kMph, kInches, kWattsPerSquareMetre);

// The rules that differ from one field to the next.
// clang-format off
const FieldCase kFieldCases[] = {
    {"IndoorHumidityZeroIsMissing", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 0; }, kMetric, kIndoorHumidityRow, kCurrent, "-- %"},
    {"IndoorHumidityOneIsShown", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 1; }, kMetric, kIndoorHumidityRow, kCurrent, "1 %"},
    {"IndoorHumidity99IsShown", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 99; }, kMetric, kIndoorHumidityRow, kCurrent, "99 %"},
    {"IndoorHumidity100IsMissing", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 100; }, kMetric, kIndoorHumidityRow, kCurrent, "-- %"},
    {"IndoorHumidityMaxZeroIsMissing", [](LiveRecord&, ExtremesRecord& x) { x.indoorHumidityMax.value = 0; }, kMetric, kIndoorHumidityRow, kMax, "-- %"},
    {"IndoorHumidityMin100IsMissing", [](LiveRecord&, ExtremesRecord& x) { x.indoorHumidityMin.value = 100; }, kMetric, kIndoorHumidityRow, kMin, "-- %"},
    {"OutdoorHumidityZeroIsShown", [](LiveRecord& l, ExtremesRecord&) { l.outdoorHumidity = 0; }, kMetric, kOutdoorHumidityRow, kCurrent, "0 %"},
    {"OutdoorHumidity99IsShown", [](LiveRecord& l, ExtremesRecord&) { l.outdoorHumidity = 99; }, kMetric, kOutdoorHumidityRow, kCurrent, "99 %"},
    {"OutdoorHumidity100IsMissing", [](LiveRecord& l, ExtremesRecord&) { l.outdoorHumidity = 100; }, kMetric, kOutdoorHumidityRow, kCurrent, "-- %"},
    {"OutdoorHumidityMinZeroIsShown", [](LiveRecord&, ExtremesRecord& x) { x.outdoorHumidityMin.value = 0; }, kMetric, kOutdoorHumidityRow, kMin, "0 %"},
    {"OutdoorHumidityMax100IsMissing", [](LiveRecord&, ExtremesRecord& x) { x.outdoorHumidityMax.value = 100; }, kMetric, kOutdoorHumidityRow, kMax, "-- %"},
    {"Uv13IsShown", [](LiveRecord& l, ExtremesRecord&) { l.uvIndex = 13; }, kMetric, kUvIndexRow, kCurrent, "13"},
    {"Uv14IsMissing", [](LiveRecord& l, ExtremesRecord&) { l.uvIndex = 14; }, kMetric, kUvIndexRow, kCurrent, "--"},
    {"UvMax13IsShown", [](LiveRecord&, ExtremesRecord& x) { x.uvIndexMax.value = 13; }, kMetric, kUvIndexRow, kMax, "13"},
    {"UvMax14IsMissing", [](LiveRecord&, ExtremesRecord& x) { x.uvIndexMax.value = 14; }, kMetric, kUvIndexRow, kMax, "--"},
    {"HeatIndexBelowCelsiusSpan", [](LiveRecord& l, ExtremesRecord&) { l.heatIndex = 26; }, kMetric, kHeatIndexRow, kCurrent, "--.- °C"},
    {"HeatIndexInCelsiusSpan", [](LiveRecord& l, ExtremesRecord&) { l.heatIndex = 27; }, kMetric, kHeatIndexRow, kCurrent, "27.0 °C"},
    {"HeatIndexBelowFahrenheitSpan", [](LiveRecord& l, ExtremesRecord&) { l.heatIndex = 79; }, kImperial, kHeatIndexRow, kCurrent, "--.- °F"},
    {"HeatIndexMaxInFahrenheitSpan", [](LiveRecord&, ExtremesRecord& x) { x.heatIndexMax.value = 80; }, kImperial, kHeatIndexRow, kMax, "80.0 °F"},
    {"DewPointUsesTheWiderSpan", [](LiveRecord& l, ExtremesRecord&) { l.dewPoint = -80.0f; }, kMetric, kDewPointRow, kCurrent, "-80.0 °C"},
    {"WindChillMaxUsesTheWiderSpan", [](LiveRecord&, ExtremesRecord& x) { x.windChillMax.value = -112.0f; }, kImperial, kWindChillRow, kMax, "-112.0 °F"},
    {"OutdoorTemperatureUsesTheAirSpan", [](LiveRecord& l, ExtremesRecord&) { l.outdoorTemperature = -80.0f; }, kMetric, kOutdoorTemperatureRow, kCurrent, "--.- °C"},
    {"IndoorTemperatureMaxUsesTheAirSpan", [](LiveRecord&, ExtremesRecord& x) { x.indoorTemperatureMax.value = 60.1f; }, kMetric, kIndoorTemperatureRow, kMax, "--.- °C"},
    {"RainInInches", [](LiveRecord& l, ExtremesRecord&) { l.dailyRain = 0.5f; }, kImperial, kDailyRainRow, kCurrent, "0.50 in"},
    {"RainMaxInInches", [](LiveRecord&, ExtremesRecord& x) { x.yearlyRainMax.value = 393.69f; }, kImperial, kYearlyRainRow, kMax, "393.69 in"},
    {"RainBelowZeroIsMissing", [](LiveRecord& l, ExtremesRecord&) { l.weeklyRain = -0.1f; }, kMetric, kWeeklyRainRow, kCurrent, "--.- mm"},
    {"PressureInInches", [](LiveRecord& l, ExtremesRecord&) { l.relativePressure = 29.92f; }, kImperial, kRelativePressureRow, kCurrent, "29.92 inHg"},
    {"PressureInMmHg", [](LiveRecord&, ExtremesRecord& x) { x.absolutePressureMin.value = 760.0f; }, Units(kCelsius, kMmHg, 0, 0, 0), kAbsolutePressureRow, kMin, "760.0 mmHg"},
    {"GustInMph", [](LiveRecord& l, ExtremesRecord&) { l.gustSpeed = 22.4f; }, kImperial, kGustRow, kCurrent, "22.4 mph"},
    {"WindMaxInBeaufort", [](LiveRecord&, ExtremesRecord& x) { x.windSpeedMax.value = 5.7f; }, Units(0, 0, kBeaufort, 0, 0), kAverageWindRow, kMax, "5 bft"},
    {"LightUsesTheCalibrationFactor", [](LiveRecord& l, ExtremesRecord&) { l.light = 2367.79f; }, kImperial, kSolarLightRow, kCurrent, "2367.79 w/m2"},
    {"LightMaxBeyondTheFactorSpan", [](LiveRecord&, ExtremesRecord& x) { x.lightMax.value = 2367.8f; }, kImperial, kSolarLightRow, kMax, "--.- w/m2"},
    {"LightInFootCandles", [](LiveRecord& l, ExtremesRecord&) { l.light = 100.0f; }, Units(0, 0, 0, 0, kFootCandles), kSolarLightRow, kCurrent, "100.00 fc"},
};
// clang-format on

class DashboardField : public testing::TestWithParam<FieldCase> {};

// With both records reset, the one field changed by set decides the text. The cases take limits
// from both sides: indoor humidity shows 1 and 99 but not 0 or 100, while outdoor humidity does
// show 0. At -80 °C the dew point has a text and the outdoor temperature has dashes.
TEST_P(DashboardField, FollowsItsFieldsRule) {
    const FieldCase& c = GetParam();
    LiveRecord live;
    ExtremesRecord extremes;
    c.set(live, extremes);
    EXPECT_EQ(Texts(live, extremes, c.units, kLuxPerWm2)[c.row][c.column], c.expected);
}

// The case name ends the test name, as in
// Dashboard/DashboardField.FollowsItsFieldsRule/Uv13IsShown. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dashboard, DashboardField, testing::ValuesIn(kFieldCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct RainTotalCase {
    const char* name;
    float value;
    std::uint8_t rainUnit;
    double total;
};
void PrintTo(const RainTotalCase& c, std::ostream* os) { *os << c.name; }

// The charts take the totals their texts show, so a bar never disagrees with its text.
const RainTotalCase kRainTotalCases[] = {
    {"TenthsOfAMillimetre", 12.3f, kMillimetres, 12.3},
    {"RoundedUpAsTheTextIs", 39.96f, kMillimetres, 40.0},
    {"HundredthsOfAnInch", 0.5f, kInches, 0.5},
    {"DashedTextIsZero", NoReading, kMillimetres, 0},
    {"BelowZeroIsDashedAndZero", -0.1f, kMillimetres, 0},
    {"UnknownUnitIsZero", 12.3f, 7, 0},
};
class DashboardRainTotal : public testing::TestWithParam<RainTotalCase> {};
// Weekly rain is the one total tested, so the field set here and index 1 below belong together.
// Its maximum stays reset, so a total taken from the Max box would be 0.
TEST_P(DashboardRainTotal, IsTheNumberItsCurrentTextShows) {
    DashboardReadings r;
    r.units.rainUnit = GetParam().rainUnit;
    r.live.weeklyRain = GetParam().value;
    EXPECT_DOUBLE_EQ(MakeDashboardFrame(r).rainTotals[1], GetParam().total);
}
INSTANTIATE_TEST_SUITE_P(Dashboard, DashboardRainTotal, testing::ValuesIn(kRainTotalCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The text nan is among the cases because strtod would accept it as a number, while the result
// expected here is 0.
struct LeadingNumberCase {
    const char* text;
    double value;
};
void PrintTo(const LeadingNumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
class LeadingNumberTest : public testing::TestWithParam<LeadingNumberCase> {};
TEST_P(LeadingNumberTest, DashedOrEmptyTextsReadAsZero) {
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value);
}
// Without a name function the cases are numbered from 0. Their texts hold spaces and dots, which
// test names may not contain.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         testing::Values(LeadingNumberCase{"12.3 mm", 12.3},
                                         LeadingNumberCase{"0.25 in", 0.25},
                                         LeadingNumberCase{"9999.9 mm", 9999.9},
                                         LeadingNumberCase{"--.- mm", 0}, LeadingNumberCase{"", 0},
                                         LeadingNumberCase{"mm", 0}, LeadingNumberCase{"nan", 0}));

}  // namespace
}  // namespace calvessa
