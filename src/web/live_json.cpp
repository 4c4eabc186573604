/*
 * Turns one station snapshot and the link's state into a single JSON text. The snapshot becomes
 * dashboard readings, and these feed both the dashboard's rows and the extremes, so the two agree
 * in their units; the SI values are made from the snapshot itself. Constant tables give the keys
 * and captions, and the loops walk them side by side with the texts. Nothing is kept between
 * calls, so the result depends on the view alone.
 */
#include "web/live_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "display/maxmin_texts.h"
#include "display/rain_scale.h"
#include "display/units.h"
#include "publish/si_readings.h"

namespace calvessa::web {
namespace {

using nlohmann::json;

// The dashboard's rows under the names the API gives them, in the order of DashboardRow.
constexpr std::array<std::string_view, kDashboardRowCount> kRowKeys{"relativePressure",
                                                                    "absolutePressure",
                                                                    "indoorTemperature",
                                                                    "indoorHumidity",
                                                                    "outdoorTemperature",
                                                                    "outdoorHumidity",
                                                                    "dewPoint",
                                                                    "windChill",
                                                                    "averageWind",
                                                                    "gust",
                                                                    "dailyRain",
                                                                    "weeklyRain",
                                                                    "monthlyRain",
                                                                    "yearlyRain",
                                                                    "uvIndex",
                                                                    "solarLight",
                                                                    "heatIndex"};
// Indexed by the same column number as a row's cells and the frame's texts, so the order here
// decides which text each key gets.
constexpr std::array<std::string_view, kDashboardColumnCount> kColumnKeys{"current", "max", "min"};

// Names its texts by pointers to members, so one constant table serves every frame: the pointer is
// applied to that frame's MaxMinTexts when the row is written.
struct ExtremeRow {
    std::string_view key;
    int captionId;
    ExtremeTexts MaxMinTexts::*max;
    ExtremeTexts MaxMinTexts::*min;  // null: the console keeps no minimum
};
// The Max/Min dialog's groups, left column first, with their captions.
const std::array<ExtremeRow, 18> kExtremeRows{{
    {"indoorTemperature", 12, &MaxMinTexts::indoorTemperatureMax,
     &MaxMinTexts::indoorTemperatureMin},
    {"outdoorTemperature", 14, &MaxMinTexts::outdoorTemperatureMax,
     &MaxMinTexts::outdoorTemperatureMin},
    {"indoorHumidity", 13, &MaxMinTexts::indoorHumidityMax, &MaxMinTexts::indoorHumidityMin},
    {"outdoorHumidity", 15, &MaxMinTexts::outdoorHumidityMax, &MaxMinTexts::outdoorHumidityMin},
    {"dewPoint", 16, &MaxMinTexts::dewPointMax, &MaxMinTexts::dewPointMin},
    {"windChill", 17, &MaxMinTexts::windChillMax, &MaxMinTexts::windChillMin},
    {"absolutePressure", 11, &MaxMinTexts::absolutePressureMax, &MaxMinTexts::absolutePressureMin},
    {"relativePressure", 10, &MaxMinTexts::relativePressureMax, &MaxMinTexts::relativePressureMin},
    {"heatIndex", 9, &MaxMinTexts::heatIndexMax, &MaxMinTexts::heatIndexMin},
    {"rainIntensity", 87, &MaxMinTexts::rainIntensityMax, nullptr},
    {"dailyRain", 21, &MaxMinTexts::dailyRainMax, nullptr},
    {"weeklyRain", 22, &MaxMinTexts::weeklyRainMax, nullptr},
    {"monthlyRain", 23, &MaxMinTexts::monthlyRainMax, nullptr},
    {"yearlyRain", 24, &MaxMinTexts::yearlyRainMax, nullptr},
    {"averageWind", 19, &MaxMinTexts::windSpeedMax, nullptr},
    {"gust", 20, &MaxMinTexts::gustSpeedMax, nullptr},
    {"solarLight", 18, &MaxMinTexts::lightMax, nullptr},
    {"uvIndex", 25, &MaxMinTexts::uvIndexMax, nullptr},
}};

json ExtremeJson(const ExtremeTexts& texts) {
    return json{{"value", texts.value}, {"time", texts.time}};
}

}  // namespace

std::string LiveJson(const LiveView& view) {
    const DashboardReadings readings = ReadingsFromStation(view.snapshot);
    const DashboardFrame frame = MakeDashboardFrame(readings);
    json rows = json::array();
    // The same index r picks the key, the caption and the texts. A row moved in one table but not
    // in the others would go out under a wrong name.
    for (std::size_t r = 0; r < kDashboardRowCount; ++r) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array; the other objects here are built the same way.
        json row{{"key", kRowKeys[r]}, {"caption", kDashboardRows[r].captionId}};
        for (std::size_t c = 0; c < kDashboardColumnCount; ++c) {
            // A row without this column leaves the key out altogether, so a reader must test for
            // "max" or "min" rather than expect an empty text.
            if (kDashboardRows[r].cells[c] == nullptr) continue;
            row[std::string(kColumnKeys[c])] = frame.texts[r][c];
        }
        rows.push_back(std::move(row));
    }

    const MaxMinTexts maxmin =
        MakeMaxMinTexts(readings.extremes, readings.units, readings.luxPerWm2);
    json extremeRows = json::array();
    for (const ExtremeRow& e : kExtremeRows) {
        json row{{"key", e.key}, {"caption", e.captionId}, {"max", ExtremeJson(maxmin.*(e.max))}};
        // A null pointer to member must not be applied. Rows such as "dailyRain" therefore carry
        // "max" alone, with no "min" key.
        if (e.min) row["min"] = ExtremeJson(maxmin.*(e.min));
        extremeRows.push_back(std::move(row));
    }

    json wind{{"degrees", nullptr}, {"text", ""}};
    // Above 359 there is no direction to show, and the null degrees and empty text set before
    // stay. 0 and 359 both count as directions and are written with their text.
    if (frame.windDirection <= 359) {
        wind["degrees"] = frame.windDirection;
        wind["text"] = FormatWindDirection(frame.windDirection);
    }
    // Two parallel arrays: entry k of the scales belongs to entry k of the totals.
    json rain = json::array();
    json scales = json::array();
    for (std::size_t k = 0; k < kRainChartCount; ++k) {
        rain.push_back(frame.rainTotals[k]);
        const std::optional<int> scale = RainScaleMax(k, frame.rainTotals[k], frame.rainUnit);
        // A total without a scale still adds a null, since skipping it would shift the later
        // scales onto the wrong totals.
        scales.push_back(scale ? json(*scale) : json(nullptr));
    }

    // The same readings in SI units, as the other outlets publish them; null when missing.
    const SiReadings si = ToSiReadings(view.snapshot);
    // Every SI key is present in each frame, and a missing reading shows only as its null value.
    json siValues = json::object();
    for (std::size_t i = 0; i < kSiReadingCount; ++i)
        siValues[std::string(kSiReadings[i].key)] =
            si.values[i] ? json(*si.values[i]) : json(nullptr);

    // The top-level keys are always the same; "console", "lastSweep" and "consoleTime" turn null
    // when there is nothing to tell. The arrays and objects built above are moved in, so they must
    // not be read after this.
    json out{
        {"connected", view.connected},
        {"console",
         view.deviceId.empty() ? json(nullptr) : json{{"id", view.deviceId}, {"name", view.name}}},
        {"lastSweep", view.lastSweep.empty() ? json(nullptr) : json(view.lastSweep)},
        {"rows", std::move(rows)},
        {"extremes", std::move(extremeRows)},
        {"wind", std::move(wind)},
        {"rain",
         {{"unit", frame.rainUnit}, {"totals", std::move(rain)}, {"scales", std::move(scales)}}},
        {"temperatureUnit", frame.temperatureUnit},
        {"si", std::move(siValues)},
        {"consoleTime", si.time ? json(*si.time) : json(nullptr)},
    };
    // A text that is not UTF-8 (a console name is 8-bit) is written with U+FFFD in its
    // place rather than refused.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace calvessa::web
