/*
 * Builds the value and time texts of each recorded extreme in a single pass. Small lambdas choose
 * the formatter and unit for a kind of quantity, and all of them end in one that adds the time to
 * the finished value text. The result owns its strings and keeps no reference to the arguments.
 */
#include "display/maxmin_texts.h"

#include <utility>

#include "display/units.h"

namespace calvessa {

MaxMinTexts MakeMaxMinTexts(const ExtremesRecord& extremes, const UnitSettings& units,
                            float luxPerWm2) {
    // The time is made from the value's text, so a missing value never shows a time.
    const auto pair = [&](std::string value, const ReadingTime& time) {
        // This must come before the return, which moves the value text away; the time would
        // otherwise be judged by a moved-from string.
        std::string when = FormatReadingTime(time, units.dateFormat, value);
        return ExtremeTexts{std::move(value), std::move(when)};
    };
    const auto temperature = [&](TemperatureRange range, const FloatExtreme& e) {
        return pair(FormatTemperature(range, units.temperatureUnit, e.value), e.time);
    };
    const auto air = [&](const FloatExtreme& e) { return temperature(TemperatureRange::kAir, e); };
    const auto dewChill = [&](const FloatExtreme& e) {
        return temperature(TemperatureRange::kDewPointWindChill, e);
    };
    // Only the marker byte counts as missing, so 100, or 0 indoors, is passed on as valid here,
    // though the dashboard's tests reject both.
    const auto humidity = [&](const ByteExtreme& e) {
        return pair(FormatHumidity(e.value, e.value != kNoByte), e.time);
    };
    const auto pressure = [&](const FloatExtreme& e) {
        return pair(FormatPressure(units.pressureUnit, e.value), e.time);
    };
    const auto heat = [&](const ByteExtreme& e) {
        return pair(FormatHeatIndex(units.temperatureUnit, e.value), e.time);
    };
    const auto rain = [&](const FloatExtreme& e) {
        return pair(FormatRain(units.rainUnit, e.value), e.time);
    };
    const auto wind = [&](const FloatExtreme& e) {
        return pair(FormatWind(units.windUnit, e.value), e.time);
    };
    const ExtremesRecord& x = extremes;

    // The fields start as empty strings, not dashed ones, so an extreme left out of the
    // assignments below would show as blank.
    MaxMinTexts t;
    t.indoorTemperatureMax = air(x.indoorTemperatureMax);
    t.indoorTemperatureMin = air(x.indoorTemperatureMin);
    t.outdoorTemperatureMax = air(x.outdoorTemperatureMax);
    t.outdoorTemperatureMin = air(x.outdoorTemperatureMin);
    t.indoorHumidityMax = humidity(x.indoorHumidityMax);
    t.indoorHumidityMin = humidity(x.indoorHumidityMin);
    t.outdoorHumidityMax = humidity(x.outdoorHumidityMax);
    t.outdoorHumidityMin = humidity(x.outdoorHumidityMin);
    t.dewPointMax = dewChill(x.dewPointMax);
    t.dewPointMin = dewChill(x.dewPointMin);
    t.windChillMax = dewChill(x.windChillMax);
    // The wind chill and heat index minima have texts here, while their dashboard rows leave that
    // column empty.
    t.windChillMin = dewChill(x.windChillMin);
    t.absolutePressureMax = pressure(x.absolutePressureMax);
    t.absolutePressureMin = pressure(x.absolutePressureMin);
    t.relativePressureMax = pressure(x.relativePressureMax);
    t.relativePressureMin = pressure(x.relativePressureMin);
    t.heatIndexMax = heat(x.heatIndexMax);
    t.heatIndexMin = heat(x.heatIndexMin);
    // Rain intensity has its own formatter, so it calls pair directly instead of going through the
    // rain lambda for totals.
    t.rainIntensityMax = pair(FormatRainIntensity(units.rainUnit, x.rainIntensityMax.value),
                              x.rainIntensityMax.time);
    t.dailyRainMax = rain(x.dailyRainMax);
    t.weeklyRainMax = rain(x.weeklyRainMax);
    t.monthlyRainMax = rain(x.monthlyRainMax);
    t.yearlyRainMax = rain(x.yearlyRainMax);
    t.windSpeedMax = wind(x.windSpeedMax);
    t.gustSpeedMax = wind(x.gustSpeedMax);
    // Light is the one quantity that needs the calibration factor besides its unit code.
    t.lightMax = pair(FormatLight(units.lightUnit, x.lightMax.value, luxPerWm2), x.lightMax.time);
    t.uvIndexMax = pair(FormatUvIndex(x.uvIndexMax.value), x.uvIndexMax.time);
    return t;
}

}  // namespace calvessa
