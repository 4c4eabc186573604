#include "display/dashboard_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "display/units.h"

namespace calvessa {
namespace {

constexpr float kLuxPerWm2 = 126.7f;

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

DashboardTexts AllDashed(const char* pressure, const char* temperature, const char* wind,
                         const char* rain, const char* light) {
    const std::string p = pressure, t = temperature, h = "-- %", w = wind, r = rain, l = light;
    return DashboardTexts{p, p, p, p, p, p, t, t, t, h, h, h, t, t, t,    h,    h, h, t, t, t,
                          t, t, w, w, w, w, r, r, r, r, r, r, r, r, "--", "--", t, t, l, l};
}

// With no console every block holds its reset values.
TEST(DashboardTexts, ResetBlocksGiveEveryTextInItsMissingForm) {
    EXPECT_EQ(MakeDashboardTexts(LiveRecord{}, ExtremesRecord{}, UnitSettings{}, NoReading),
              AllDashed("--.- hpa", "--.- °C", "--.- m/s", "--.- mm", "--.- lux"));
    EXPECT_EQ(MakeDashboardTexts(
                  LiveRecord{}, ExtremesRecord{},
                  Units(kFahrenheit, kInHg, kBeaufort, kInches, kWattsPerSquareMetre), NoReading),
              AllDashed("--.- inHg", "--.- °F", "-- bft", "--.- in", "--.- w/m2"));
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

    const DashboardTexts expected{
        "1013.1 hpa", "1020.2 hpa", "990.3 hpa", "1003.1 hpa", "1010.2 hpa", "980.3 hpa", "21.1 °C",
        "25.2 °C",    "18.3 °C",    "41 %",      "52 %",       "33 %",       "11.1 °C",   "15.2 °C",
        "2.3 °C",     "71 %",       "92 %",      "43 %",       "5.1 °C",     "8.2 °C",    "-1.3 °C",
        "9.1 °C",     "12.2 °C",    "3.1 m/s",   "7.2 m/s",    "6.1 m/s",    "14.2 m/s",  "1.1 mm",
        "10.2 mm",    "2.1 mm",     "20.2 mm",   "3.3 mm",     "30.2 mm",    "4.1 mm",    "40.2 mm",
        "3",          "8",          "30.0 °C",   "35.0 °C",    "500.1 lux",  "80.0 klux"};
    EXPECT_EQ(MakeDashboardTexts(live, x, UnitSettings{}, kLuxPerWm2), expected);
}

struct FieldCase {
    const char* name;
    void (*set)(LiveRecord&, ExtremesRecord&);
    UnitSettings units;
    std::string DashboardTexts::*text;
    const char* expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

const UnitSettings kMetric{};
const UnitSettings kImperial = Units(kFahrenheit, kInHg, kMph, kInches, kWattsPerSquareMetre);

// The rules that differ from one field to the next.
// clang-format off
const FieldCase kFieldCases[] = {
    {"IndoorHumidityZeroIsMissing", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 0; }, kMetric, &DashboardTexts::indoorHumidityCurrent, "-- %"},
    {"IndoorHumidityOneIsShown", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 1; }, kMetric, &DashboardTexts::indoorHumidityCurrent, "1 %"},
    {"IndoorHumidity99IsShown", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 99; }, kMetric, &DashboardTexts::indoorHumidityCurrent, "99 %"},
    {"IndoorHumidity100IsMissing", [](LiveRecord& l, ExtremesRecord&) { l.indoorHumidity = 100; }, kMetric, &DashboardTexts::indoorHumidityCurrent, "-- %"},
    {"IndoorHumidityMaxZeroIsMissing", [](LiveRecord&, ExtremesRecord& x) { x.indoorHumidityMax.value = 0; }, kMetric, &DashboardTexts::indoorHumidityMax, "-- %"},
    {"IndoorHumidityMin100IsMissing", [](LiveRecord&, ExtremesRecord& x) { x.indoorHumidityMin.value = 100; }, kMetric, &DashboardTexts::indoorHumidityMin, "-- %"},
    {"OutdoorHumidityZeroIsShown", [](LiveRecord& l, ExtremesRecord&) { l.outdoorHumidity = 0; }, kMetric, &DashboardTexts::outdoorHumidityCurrent, "0 %"},
    {"OutdoorHumidity99IsShown", [](LiveRecord& l, ExtremesRecord&) { l.outdoorHumidity = 99; }, kMetric, &DashboardTexts::outdoorHumidityCurrent, "99 %"},
    {"OutdoorHumidity100IsMissing", [](LiveRecord& l, ExtremesRecord&) { l.outdoorHumidity = 100; }, kMetric, &DashboardTexts::outdoorHumidityCurrent, "-- %"},
    {"OutdoorHumidityMinZeroIsShown", [](LiveRecord&, ExtremesRecord& x) { x.outdoorHumidityMin.value = 0; }, kMetric, &DashboardTexts::outdoorHumidityMin, "0 %"},
    {"OutdoorHumidityMax100IsMissing", [](LiveRecord&, ExtremesRecord& x) { x.outdoorHumidityMax.value = 100; }, kMetric, &DashboardTexts::outdoorHumidityMax, "-- %"},
    {"Uv13IsShown", [](LiveRecord& l, ExtremesRecord&) { l.uvIndex = 13; }, kMetric, &DashboardTexts::uvIndexCurrent, "13"},
    {"Uv14IsMissing", [](LiveRecord& l, ExtremesRecord&) { l.uvIndex = 14; }, kMetric, &DashboardTexts::uvIndexCurrent, "--"},
    {"UvMax13IsShown", [](LiveRecord&, ExtremesRecord& x) { x.uvIndexMax.value = 13; }, kMetric, &DashboardTexts::uvIndexMax, "13"},
    {"UvMax14IsMissing", [](LiveRecord&, ExtremesRecord& x) { x.uvIndexMax.value = 14; }, kMetric, &DashboardTexts::uvIndexMax, "--"},
    {"HeatIndexBelowCelsiusSpan", [](LiveRecord& l, ExtremesRecord&) { l.heatIndex = 26; }, kMetric, &DashboardTexts::heatIndexCurrent, "--.- °C"},
    {"HeatIndexInCelsiusSpan", [](LiveRecord& l, ExtremesRecord&) { l.heatIndex = 27; }, kMetric, &DashboardTexts::heatIndexCurrent, "27.0 °C"},
    {"HeatIndexBelowFahrenheitSpan", [](LiveRecord& l, ExtremesRecord&) { l.heatIndex = 79; }, kImperial, &DashboardTexts::heatIndexCurrent, "--.- °F"},
    {"HeatIndexMaxInFahrenheitSpan", [](LiveRecord&, ExtremesRecord& x) { x.heatIndexMax.value = 80; }, kImperial, &DashboardTexts::heatIndexMax, "80.0 °F"},
    {"DewPointUsesTheWiderSpan", [](LiveRecord& l, ExtremesRecord&) { l.dewPoint = -80.0f; }, kMetric, &DashboardTexts::dewPointCurrent, "-80.0 °C"},
    {"WindChillMaxUsesTheWiderSpan", [](LiveRecord&, ExtremesRecord& x) { x.windChillMax.value = -112.0f; }, kImperial, &DashboardTexts::windChillMax, "-112.0 °F"},
    {"OutdoorTemperatureUsesTheAirSpan", [](LiveRecord& l, ExtremesRecord&) { l.outdoorTemperature = -80.0f; }, kMetric, &DashboardTexts::outdoorTemperatureCurrent, "--.- °C"},
    {"IndoorTemperatureMaxUsesTheAirSpan", [](LiveRecord&, ExtremesRecord& x) { x.indoorTemperatureMax.value = 60.1f; }, kMetric, &DashboardTexts::indoorTemperatureMax, "--.- °C"},
    {"RainInInches", [](LiveRecord& l, ExtremesRecord&) { l.dailyRain = 0.5f; }, kImperial, &DashboardTexts::dailyRainCurrent, "0.50 in"},
    {"RainMaxInInches", [](LiveRecord&, ExtremesRecord& x) { x.yearlyRainMax.value = 393.69f; }, kImperial, &DashboardTexts::yearlyRainMax, "393.69 in"},
    {"RainBelowZeroIsMissing", [](LiveRecord& l, ExtremesRecord&) { l.weeklyRain = -0.1f; }, kMetric, &DashboardTexts::weeklyRainCurrent, "--.- mm"},
    {"PressureInInches", [](LiveRecord& l, ExtremesRecord&) { l.relativePressure = 29.92f; }, kImperial, &DashboardTexts::relativePressureCurrent, "29.92 inHg"},
    {"PressureInMmHg", [](LiveRecord&, ExtremesRecord& x) { x.absolutePressureMin.value = 760.0f; }, Units(kCelsius, kMmHg, 0, 0, 0), &DashboardTexts::absolutePressureMin, "760.0 mmHg"},
    {"GustInMph", [](LiveRecord& l, ExtremesRecord&) { l.gustSpeed = 22.4f; }, kImperial, &DashboardTexts::gustSpeedCurrent, "22.4 mph"},
    {"WindMaxInBeaufort", [](LiveRecord&, ExtremesRecord& x) { x.windSpeedMax.value = 5.7f; }, Units(0, 0, kBeaufort, 0, 0), &DashboardTexts::windSpeedMax, "5 bft"},
    {"LightUsesTheCalibrationFactor", [](LiveRecord& l, ExtremesRecord&) { l.light = 2367.79f; }, kImperial, &DashboardTexts::lightCurrent, "2367.79 w/m2"},
    {"LightMaxBeyondTheFactorSpan", [](LiveRecord&, ExtremesRecord& x) { x.lightMax.value = 2367.8f; }, kImperial, &DashboardTexts::lightMax, "--.- w/m2"},
    {"LightInFootCandles", [](LiveRecord& l, ExtremesRecord&) { l.light = 100.0f; }, Units(0, 0, 0, 0, kFootCandles), &DashboardTexts::lightCurrent, "100.00 fc"},
};
// clang-format on

class DashboardField : public testing::TestWithParam<FieldCase> {};

TEST_P(DashboardField, FollowsItsFieldsRule) {
    const FieldCase& c = GetParam();
    LiveRecord live;
    ExtremesRecord extremes;
    c.set(live, extremes);
    EXPECT_EQ(MakeDashboardTexts(live, extremes, c.units, kLuxPerWm2).*c.text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Dashboard, DashboardField, testing::ValuesIn(kFieldCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace calvessa
