// The 41 value texts of the dashboard, rebuilt every refresh cycle from copies of the
// current readings, the extremes, the unit codes and the light calibration factor.
// Pure and cheap: the refresh thread calls it under the view's lock, the painter only
// reads the result.
#pragma once

#include <cstdint>
#include <string>

#include "common/values.h"
#include "link/readings_blocks.h"

namespace calvessa {

// "Current" texts come from the current readings, "Max" and "Min" from the extremes.
// Wind chill shows its maximum only; rain intensity is not on the dashboard.
struct DashboardTexts {
    std::string relativePressureCurrent, relativePressureMax, relativePressureMin;
    std::string absolutePressureCurrent, absolutePressureMax, absolutePressureMin;
    std::string indoorTemperatureCurrent, indoorTemperatureMax, indoorTemperatureMin;
    std::string indoorHumidityCurrent, indoorHumidityMax, indoorHumidityMin;
    std::string outdoorTemperatureCurrent, outdoorTemperatureMax, outdoorTemperatureMin;
    std::string outdoorHumidityCurrent, outdoorHumidityMax, outdoorHumidityMin;
    std::string dewPointCurrent, dewPointMax, dewPointMin;
    std::string windChillCurrent, windChillMax;
    std::string windSpeedCurrent, windSpeedMax;
    std::string gustSpeedCurrent, gustSpeedMax;
    std::string dailyRainCurrent, dailyRainMax;
    std::string weeklyRainCurrent, weeklyRainMax;
    std::string monthlyRainCurrent, monthlyRainMax;
    std::string yearlyRainCurrent, yearlyRainMax;
    std::string uvIndexCurrent, uvIndexMax;
    std::string heatIndexCurrent, heatIndexMax;
    std::string lightCurrent, lightMax;

    friend bool operator==(const DashboardTexts&, const DashboardTexts&) = default;
};

// The dashboard shows indoor humidity 1..99 and outdoor humidity 0..99; a sensor that
// reads 0 % indoors is taken as missing.
bool IsDashboardIndoorHumidity(std::uint8_t value);
bool IsDashboardOutdoorHumidity(std::uint8_t value);

DashboardTexts MakeDashboardTexts(const LiveRecord& live, const ExtremesRecord& extremes,
                                  const UnitSettings& units, float luxPerWm2);

}  // namespace calvessa
