// What the dashboard shows of one refresh cycle, from copies of the current readings,
// the extremes, the unit codes and the light calibration factor: the 41 value texts and
// the few numbers that become shapes. One table of rows says which caption each row has
// and how each of its texts is made; the painter's layout says where they go.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/values.h"
#include "link/readings_blocks.h"

namespace calvessa {

// The dashboard's value rows, in the order of the layout's boxes.
enum DashboardRow : std::size_t {
    kRelativePressureRow,
    kAbsolutePressureRow,
    kIndoorTemperatureRow,
    kIndoorHumidityRow,
    kOutdoorTemperatureRow,
    kOutdoorHumidityRow,
    kDewPointRow,
    kWindChillRow,
    kAverageWindRow,
    kGustRow,
    kDailyRainRow,
    kWeeklyRainRow,
    kMonthlyRainRow,
    kYearlyRainRow,
    kUvIndexRow,
    kSolarLightRow,
    kHeatIndexRow,
    kDashboardRowCount
};
// "Current" comes from the current readings, "Max" and "Min" from the extremes.
enum DashboardColumn : std::size_t { kCurrent, kMax, kMin, kDashboardColumnCount };

// The four rain rows, daily to yearly, each with a bar chart of its current total.
inline constexpr std::size_t kRainChartCount = 4;
static_assert(kYearlyRainRow - kDailyRainRow + 1 == kRainChartCount);

// The copies one refresh cycle takes of the station's blocks.
struct DashboardReadings {
    LiveRecord live;
    ExtremesRecord extremes;
    UnitSettings units;
    float luxPerWm2 = NoReading;  // of the CALIBRATION block, for the light in W/m²
};

// One text of a row; a row without a text in a column has no rule there.
using CellRule = std::string (*)(const DashboardReadings&);

struct DashboardRowRule {
    int captionId;  // the row's caption in the string table
    std::array<CellRule, kDashboardColumnCount> cells;
};

// Wind chill shows its maximum only; rain intensity is not on the dashboard.
extern const std::array<DashboardRowRule, kDashboardRowCount> kDashboardRows;

using DashboardTexts =
    std::array<std::array<std::string, kDashboardColumnCount>, kDashboardRowCount>;

// Everything one paint draws besides the fixed captions. Two equal frames paint the same
// picture, so the view repaints only when the frame has changed.
struct DashboardFrame {
    DashboardTexts texts;  // empty where the row has no text in that column
    // The current rain totals as their texts show them (0 while a text is dashed): the
    // scales and bars of the four rain charts.
    std::array<double, kRainChartCount> rainTotals{};
    std::uint16_t windDirection = kNoWord;
    float indoorTemperature = NoReading;
    float outdoorTemperature = NoReading;
    std::uint8_t temperatureUnit = 0;
    std::uint8_t rainUnit = 0;

    friend bool operator==(const DashboardFrame&, const DashboardFrame&) = default;
};

// The dashboard shows indoor humidity 1..99 and outdoor humidity 0..99; a sensor that
// reads 0 % indoors is taken as missing.
bool IsDashboardIndoorHumidity(std::uint8_t value);
bool IsDashboardOutdoorHumidity(std::uint8_t value);

// The leading decimal number of a value text such as "12.3 mm"; 0 when the text does not
// start with one (the dashed form).
[[nodiscard]] double LeadingNumber(std::string_view text);

[[nodiscard]] DashboardFrame MakeDashboardFrame(const DashboardReadings& readings);

class StationSnapshot;

// What the dashboard reads of one copy of the console's blocks, each block decoded once.
[[nodiscard]] DashboardReadings ReadingsFromStation(const StationSnapshot& station);

// The dashboard's texts and numbers from one copy of the console's blocks, so the texts of
// one cycle all come from one sweep.
[[nodiscard]] DashboardFrame FrameFromStation(const StationSnapshot& station);

}  // namespace calvessa
