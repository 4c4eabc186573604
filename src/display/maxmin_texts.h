// The texts of the Max/Min dialog: every extreme the console has recorded, its value in
// the console's units and the time it occurred. Made once when the dialog opens.
#pragma once

#include <string>

#include "common/values.h"
#include "link/readings_blocks.h"

namespace calvessa {

struct ExtremeTexts {
    std::string value;
    std::string time;  // dashed whenever the value is
    friend bool operator==(const ExtremeTexts&, const ExtremeTexts&) = default;
};

// In the dialog's order: the left column's pairs, then the right column's maxima.
struct MaxMinTexts {
    ExtremeTexts indoorTemperatureMax, indoorTemperatureMin;
    ExtremeTexts outdoorTemperatureMax, outdoorTemperatureMin;
    ExtremeTexts indoorHumidityMax, indoorHumidityMin;
    ExtremeTexts outdoorHumidityMax, outdoorHumidityMin;
    ExtremeTexts dewPointMax, dewPointMin;
    ExtremeTexts windChillMax, windChillMin;
    ExtremeTexts absolutePressureMax, absolutePressureMin;
    ExtremeTexts relativePressureMax, relativePressureMin;
    ExtremeTexts heatIndexMax, heatIndexMin;
    ExtremeTexts rainIntensityMax;
    ExtremeTexts dailyRainMax, weeklyRainMax, monthlyRainMax, yearlyRainMax;
    ExtremeTexts windSpeedMax, gustSpeedMax;
    ExtremeTexts lightMax;
    ExtremeTexts uvIndexMax;

    friend bool operator==(const MaxMinTexts&, const MaxMinTexts&) = default;
};

// Unlike the dashboard, the dialog shows every humidity byte but 0xFF.
MaxMinTexts MakeMaxMinTexts(const ExtremesRecord& extremes, const UnitSettings& units,
                            float luxPerWm2);

}  // namespace calvessa
