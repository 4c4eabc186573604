#include "display/dashboard_texts.h"

#include "display/units.h"

namespace calvessa {

bool IsDashboardIndoorHumidity(std::uint8_t value) { return value >= 1 && value <= 99; }

bool IsDashboardOutdoorHumidity(std::uint8_t value) { return value <= 99; }

DashboardTexts MakeDashboardTexts(const LiveRecord& live, const ExtremesRecord& extremes,
                                  const UnitSettings& units, float luxPerWm2) {
    const auto pressure = [&](float v) { return FormatPressure(units.pressureUnit, v); };
    const auto air = [&](float v) {
        return FormatTemperature(TemperatureRange::kAir, units.temperatureUnit, v);
    };
    const auto dewChill = [&](float v) {
        return FormatTemperature(TemperatureRange::kDewPointWindChill, units.temperatureUnit, v);
    };
    const auto indoorHumidity = [](std::uint8_t v) {
        return FormatHumidity(v, IsDashboardIndoorHumidity(v));
    };
    const auto outdoorHumidity = [](std::uint8_t v) {
        return FormatHumidity(v, IsDashboardOutdoorHumidity(v));
    };
    const auto wind = [&](float v) { return FormatWind(units.windUnit, v); };
    const auto rain = [&](float v) { return FormatRain(units.rainUnit, v); };
    const auto heat = [&](std::uint8_t v) { return FormatHeatIndex(units.temperatureUnit, v); };
    const auto light = [&](float v) { return FormatLight(units.lightUnit, v, luxPerWm2); };
    const ExtremesRecord& x = extremes;

    DashboardTexts t;
    t.relativePressureCurrent = pressure(live.relativePressure);
    t.relativePressureMax = pressure(x.relativePressureMax.value);
    t.relativePressureMin = pressure(x.relativePressureMin.value);
    t.absolutePressureCurrent = pressure(live.absolutePressure);
    t.absolutePressureMax = pressure(x.absolutePressureMax.value);
    t.absolutePressureMin = pressure(x.absolutePressureMin.value);
    t.indoorTemperatureCurrent = air(live.indoorTemperature);
    t.indoorTemperatureMax = air(x.indoorTemperatureMax.value);
    t.indoorTemperatureMin = air(x.indoorTemperatureMin.value);
    t.indoorHumidityCurrent = indoorHumidity(live.indoorHumidity);
    t.indoorHumidityMax = indoorHumidity(x.indoorHumidityMax.value);
    t.indoorHumidityMin = indoorHumidity(x.indoorHumidityMin.value);
    t.outdoorTemperatureCurrent = air(live.outdoorTemperature);
    t.outdoorTemperatureMax = air(x.outdoorTemperatureMax.value);
    t.outdoorTemperatureMin = air(x.outdoorTemperatureMin.value);
    t.outdoorHumidityCurrent = outdoorHumidity(live.outdoorHumidity);
    t.outdoorHumidityMax = outdoorHumidity(x.outdoorHumidityMax.value);
    t.outdoorHumidityMin = outdoorHumidity(x.outdoorHumidityMin.value);
    t.dewPointCurrent = dewChill(live.dewPoint);
    t.dewPointMax = dewChill(x.dewPointMax.value);
    t.dewPointMin = dewChill(x.dewPointMin.value);
    t.windChillCurrent = dewChill(live.windChill);
    t.windChillMax = dewChill(x.windChillMax.value);
    t.windSpeedCurrent = wind(live.windSpeed);
    t.windSpeedMax = wind(x.windSpeedMax.value);
    t.gustSpeedCurrent = wind(live.gustSpeed);
    t.gustSpeedMax = wind(x.gustSpeedMax.value);
    t.dailyRainCurrent = rain(live.dailyRain);
    t.dailyRainMax = rain(x.dailyRainMax.value);
    t.weeklyRainCurrent = rain(live.weeklyRain);
    t.weeklyRainMax = rain(x.weeklyRainMax.value);
    t.monthlyRainCurrent = rain(live.monthlyRain);
    t.monthlyRainMax = rain(x.monthlyRainMax.value);
    t.yearlyRainCurrent = rain(live.yearlyRain);
    t.yearlyRainMax = rain(x.yearlyRainMax.value);
    t.uvIndexCurrent = FormatUvIndex(live.uvIndex);
    t.uvIndexMax = FormatUvIndex(x.uvIndexMax.value);
    t.heatIndexCurrent = heat(live.heatIndex);
    t.heatIndexMax = heat(x.heatIndexMax.value);
    t.lightCurrent = light(live.light);
    t.lightMax = light(x.lightMax.value);
    return t;
}

}  // namespace calvessa
