/*
 * Turns one cycle's decoded records into what the painter draws. All texts are formatted in one
 * call, then copied into the grid of boxes through a table of member pointers, so the table alone
 * decides which text lands where. The raw numbers and unit codes the painter needs besides the
 * texts are copied last.
 */
#include "display/ui/dashboard_snapshot.h"

#include <array>

#include "display/dashboard_texts.h"

namespace calvessa {
namespace {

using namespace layout;
using Text = std::string DashboardTexts::*;

// Which text goes into which box, row by row: Current, Max, Min.
constexpr std::array<std::array<Text, kValueColumnCount>, kValueRowCount> kTextOf{{
    {&DashboardTexts::relativePressureCurrent, &DashboardTexts::relativePressureMax,
     &DashboardTexts::relativePressureMin},
    {&DashboardTexts::absolutePressureCurrent, &DashboardTexts::absolutePressureMax,
     &DashboardTexts::absolutePressureMin},
    {&DashboardTexts::indoorTemperatureCurrent, &DashboardTexts::indoorTemperatureMax,
     &DashboardTexts::indoorTemperatureMin},
    {&DashboardTexts::indoorHumidityCurrent, &DashboardTexts::indoorHumidityMax,
     &DashboardTexts::indoorHumidityMin},
    {&DashboardTexts::outdoorTemperatureCurrent, &DashboardTexts::outdoorTemperatureMax,
     &DashboardTexts::outdoorTemperatureMin},
    {&DashboardTexts::outdoorHumidityCurrent, &DashboardTexts::outdoorHumidityMax,
     &DashboardTexts::outdoorHumidityMin},
    {&DashboardTexts::dewPointCurrent, &DashboardTexts::dewPointMax, &DashboardTexts::dewPointMin},
    {&DashboardTexts::windChillCurrent, &DashboardTexts::windChillMax, nullptr},
    {&DashboardTexts::windSpeedCurrent, &DashboardTexts::windSpeedMax, nullptr},
    {&DashboardTexts::gustSpeedCurrent, &DashboardTexts::gustSpeedMax, nullptr},
    {&DashboardTexts::dailyRainCurrent, &DashboardTexts::dailyRainMax, nullptr},
    {&DashboardTexts::weeklyRainCurrent, &DashboardTexts::weeklyRainMax, nullptr},
    {&DashboardTexts::monthlyRainCurrent, &DashboardTexts::monthlyRainMax, nullptr},
    {&DashboardTexts::yearlyRainCurrent, &DashboardTexts::yearlyRainMax, nullptr},
    {&DashboardTexts::uvIndexCurrent, &DashboardTexts::uvIndexMax, nullptr},
    {&DashboardTexts::lightCurrent, &DashboardTexts::lightMax, nullptr},
    {&DashboardTexts::heatIndexCurrent, &DashboardTexts::heatIndexMax, nullptr},
}};

}  // namespace

// Overwrites `s` in place and leaves any field not assigned here as it was. It takes no lock, so
// the caller must hold whatever guards `s`.
void FillDashboardSnapshot(DashboardSnapshot& s, const LiveRecord& live,
                           const ExtremesRecord& extremes, const UnitSettings& units,
                           float luxPerWm2) {
    const DashboardTexts texts = MakeDashboardTexts(live, extremes, units, luxPerWm2);
    // Seven rows have three texts and ten have two, 7 * 3 + 10 * 2 = 41. A null entry, such as the
    // Min of wind chill, has to be tested first because reading through a null member pointer is
    // undefined; its box gets a null QString, which also clears any earlier text. fromStdString
    // reads UTF-8, which a degree sign needs.
    for (std::size_t row = 0; row < kValueRowCount; ++row)
        for (std::size_t col = 0; col < kValueColumnCount; ++col)
            s.values[row][col] =
                kTextOf[row][col] ? QString::fromStdString(texts.*kTextOf[row][col]) : QString();
    // Copied as numbers, straight from the same records as the texts, so both describe the same
    // reading.
    s.windDirection = live.windDirection;
    s.indoorTemperature = live.indoorTemperature;
    s.outdoorTemperature = live.outdoorTemperature;
    s.temperatureUnit = units.temperatureUnit;
    s.rainUnit = units.rainUnit;
}

}  // namespace calvessa
