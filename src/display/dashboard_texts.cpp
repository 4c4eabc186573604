/*
 * Turns one copy of the console's blocks into the texts and numbers a single paint needs.
 * ReadingsFromStation decodes the blocks into a DashboardReadings, MakeDashboardFrame runs the
 * rules of kDashboardRows over it, and FrameFromStation chains the two. The rules are lambdas
 * without captures, so whatever a text depends on, its unit included, has to travel in the
 * readings. The rain totals are parsed back from finished texts, so the texts must come first.
 * Nothing mutable is kept between calls.
 */
#include "display/dashboard_texts.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "display/units.h"
#include "link/blocks.h"
#include "link/station_data.h"

namespace calvessa {

// The lower bound drops 0; the upper one drops 100 to 255 and with them kNoByte (0xFF), the
// missing byte.
bool IsDashboardIndoorHumidity(std::uint8_t value) { return value >= 1 && value <= 99; }

bool IsDashboardOutdoorHumidity(std::uint8_t value) { return value <= 99; }

double LeadingNumber(std::string_view text) {
    double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts words such as "inf" and "nan" without an error, hence the finiteness
    // test; ec catches a text without a number and a number too large for a double.
    if (ec != std::errc{} || !std::isfinite(v)) return 0;
    return v;
}

namespace {

using R = DashboardReadings;

std::string Pressure(const R& r, float v) { return FormatPressure(r.units.pressureUnit, v); }
std::string Air(const R& r, float v) {
    return FormatTemperature(TemperatureRange::kAir, r.units.temperatureUnit, v);
}
std::string DewChill(const R& r, float v) {
    return FormatTemperature(TemperatureRange::kDewPointWindChill, r.units.temperatureUnit, v);
}
// The verdict is passed beside the value, so the dashboard's own window decides here; the Max/Min
// dialog uses a wider one.
std::string IndoorHumidity(std::uint8_t v) {
    return FormatHumidity(v, IsDashboardIndoorHumidity(v));
}
std::string OutdoorHumidity(std::uint8_t v) {
    return FormatHumidity(v, IsDashboardOutdoorHumidity(v));
}
std::string Wind(const R& r, float v) { return FormatWind(r.units.windUnit, v); }
std::string Rain(const R& r, float v) { return FormatRain(r.units.rainUnit, v); }
std::string Heat(const R& r, std::uint8_t v) { return FormatHeatIndex(r.units.temperatureUnit, v); }
// Light needs the calibration factor as well as the unit, because W/m² is lux divided by that
// factor.
std::string Light(const R& r, float v) { return FormatLight(r.units.lightUnit, v, r.luxPerWm2); }

}  // namespace

// clang-format off
const std::array<DashboardRowRule, kDashboardRowCount> kDashboardRows{{
    {10, {[](const R& r) { return Pressure(r, r.live.relativePressure); },
          [](const R& r) { return Pressure(r, r.extremes.relativePressureMax.value); },
          [](const R& r) { return Pressure(r, r.extremes.relativePressureMin.value); }}},
    {11, {[](const R& r) { return Pressure(r, r.live.absolutePressure); },
          [](const R& r) { return Pressure(r, r.extremes.absolutePressureMax.value); },
          [](const R& r) { return Pressure(r, r.extremes.absolutePressureMin.value); }}},
    {12, {[](const R& r) { return Air(r, r.live.indoorTemperature); },
          [](const R& r) { return Air(r, r.extremes.indoorTemperatureMax.value); },
          [](const R& r) { return Air(r, r.extremes.indoorTemperatureMin.value); }}},
    {13, {[](const R& r) { return IndoorHumidity(r.live.indoorHumidity); },
          [](const R& r) { return IndoorHumidity(r.extremes.indoorHumidityMax.value); },
          [](const R& r) { return IndoorHumidity(r.extremes.indoorHumidityMin.value); }}},
    {14, {[](const R& r) { return Air(r, r.live.outdoorTemperature); },
          [](const R& r) { return Air(r, r.extremes.outdoorTemperatureMax.value); },
          [](const R& r) { return Air(r, r.extremes.outdoorTemperatureMin.value); }}},
    {15, {[](const R& r) { return OutdoorHumidity(r.live.outdoorHumidity); },
          [](const R& r) { return OutdoorHumidity(r.extremes.outdoorHumidityMax.value); },
          [](const R& r) { return OutdoorHumidity(r.extremes.outdoorHumidityMin.value); }}},
    {16, {[](const R& r) { return DewChill(r, r.live.dewPoint); },
          [](const R& r) { return DewChill(r, r.extremes.dewPointMax.value); },
          [](const R& r) { return DewChill(r, r.extremes.dewPointMin.value); }}},
    {17, {[](const R& r) { return DewChill(r, r.live.windChill); },
          [](const R& r) { return DewChill(r, r.extremes.windChillMax.value); },
          nullptr}},
    {19, {[](const R& r) { return Wind(r, r.live.windSpeed); },
          [](const R& r) { return Wind(r, r.extremes.windSpeedMax.value); },
          nullptr}},
    {20, {[](const R& r) { return Wind(r, r.live.gustSpeed); },
          [](const R& r) { return Wind(r, r.extremes.gustSpeedMax.value); },
          nullptr}},
    {21, {[](const R& r) { return Rain(r, r.live.dailyRain); },
          [](const R& r) { return Rain(r, r.extremes.dailyRainMax.value); },
          nullptr}},
    {22, {[](const R& r) { return Rain(r, r.live.weeklyRain); },
          [](const R& r) { return Rain(r, r.extremes.weeklyRainMax.value); },
          nullptr}},
    {23, {[](const R& r) { return Rain(r, r.live.monthlyRain); },
          [](const R& r) { return Rain(r, r.extremes.monthlyRainMax.value); },
          nullptr}},
    {24, {[](const R& r) { return Rain(r, r.live.yearlyRain); },
          [](const R& r) { return Rain(r, r.extremes.yearlyRainMax.value); },
          nullptr}},
    {25, {[](const R& r) { return FormatUvIndex(r.live.uvIndex); },
          [](const R& r) { return FormatUvIndex(r.extremes.uvIndexMax.value); },
          nullptr}},
    {18, {[](const R& r) { return Light(r, r.live.light); },
          [](const R& r) { return Light(r, r.extremes.lightMax.value); },
          nullptr}},
    {9, {[](const R& r) { return Heat(r, r.live.heatIndex); },
         [](const R& r) { return Heat(r, r.extremes.heatIndexMax.value); },
         nullptr}},
}};
// clang-format on

DashboardFrame MakeDashboardFrame(const DashboardReadings& readings) {
    // Every text starts empty, and a cell without a rule stays so: 17 rows by 3 columns less the
    // 10 null rules give the 41 texts.
    DashboardFrame frame;
    // Rows are taken by index, so the order of kDashboardRows must match the DashboardRow enum;
    // kDailyRainRow + k below relies on it too.
    for (std::size_t row = 0; row < kDashboardRowCount; ++row)
        for (std::size_t col = 0; col < kDashboardColumnCount; ++col)
            if (const CellRule rule = kDashboardRows[row].cells[col]) {
                frame.texts[row][col] = rule(readings);
            }
    // A chart shows the total its text shows, rounded as the text is: a daily 39.96 mm
    // reads "40.0 mm" and gets the 80 mm scale that 40.0 gets.
    for (std::size_t k = 0; k < kRainChartCount; ++k)
        frame.rainTotals[k] = LeadingNumber(frame.texts[kDailyRainRow + k][kCurrent]);
    // These go into the frame as numbers, not rounded through a text as the rain totals are.
    // NoReading is an ordinary float equal to itself, so unlike a NaN it does not make two
    // otherwise equal frames differ.
    const LiveRecord& live = readings.live;
    frame.windDirection = live.windDirection;
    frame.indoorTemperature = live.indoorTemperature;
    frame.outdoorTemperature = live.outdoorTemperature;
    frame.temperatureUnit = readings.units.temperatureUnit;
    frame.rainUnit = readings.units.rainUnit;
    return frame;
}

DashboardReadings ReadingsFromStation(const StationSnapshot& station) {
    // The store holds whole blocks of the right size, so decoding cannot fail; should it
    // ever, the missing forms are shown rather than stale texts.
    DashboardReadings readings;
    // Each block falls back on its own: a live block that fails to decode leaves the extremes
    // untouched, and without a calibration block luxPerWm2 keeps its initial NoReading.
    readings.live = LiveRecord::Decode(station.Block(kLiveIndex)).value_or(LiveRecord{});
    readings.extremes =
        ExtremesRecord::Decode(station.Block(kExtremesIndex)).value_or(ExtremesRecord{});
    readings.units = station.Units();
    if (const auto calibration = CalibrationBlock::Decode(station.Block(kCalibrationIndex)))
        readings.luxPerWm2 = calibration->luxPerWm2;
    return readings;
}

// The frame owns its strings and numbers, so it stays valid after the snapshot is gone.
DashboardFrame FrameFromStation(const StationSnapshot& station) {
    return MakeDashboardFrame(ReadingsFromStation(station));
}

}  // namespace calvessa
