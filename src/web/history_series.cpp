#include "web/history_series.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "link/alarm_calibration_factory_blocks.h"
#include "link/setup_blocks.h"
#include "records/device_blocks_store.h"

namespace calvessa::web {
namespace {

// The chart's X back in the console's clock: the graph code places a TIME text at its
// moment in this computer's zone, the page shows the TIME text as it stands.
class ConsoleClock {
  public:
    double SecondsOf(double localMilliseconds) {
        const auto t = static_cast<std::time_t>(std::floor(localMilliseconds / 1000.0));
        const std::time_t hour = t - ((t % 3600) + 3600) % 3600;
        if (hour != cachedHour_) {
            std::tm fields{};
            localtime_r(&hour, &fields);
            cachedOffset_ = fields.tm_gmtoff;
            cachedHour_ = hour;
        }
        return localMilliseconds / 1000.0 + static_cast<double>(cachedOffset_);
    }

  private:
    std::time_t cachedHour_ = -1;
    long cachedOffset_ = 0;
};

void AppendNumber(std::string& out, double value) {
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

void AppendFloat(std::string& out, float value) {
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

}  // namespace

void QueryWebGraph(RecordsQuery& query, GraphType type, const TimeRange& range,
                   std::string_view deviceId, const HistoryUnits& units, int width, WebGraph& out) {
    out.result = QueryGraph(query, type, range, deviceId, units, out.data);
    for (auto& points : out.points) points.clear();
    if (out.result.status != GraphQuery::Plotted) return;
    LocalTimeReader clock;
    const double x0 = clock.MillisecondsOf(range.start).value_or(0);
    const double x1 = clock.MillisecondsOf(range.end).value_or(0);
    for (std::size_t s = 0; s < kGraphSeriesCount; ++s) {
        if (!out.data.active[s]) continue;
        Decimate(out.data.x, out.data.y[s], x0, x1, width, out.points[s]);
    }
}

HistoryUnits HistoryUnitsOf(const std::filesystem::path& database, std::string_view deviceId) {
    HistoryUnits units;
    if (const auto kept = LoadDeviceBlocks(database, deviceId)) {
        if (const auto setup = SetupBlock::Decode(kept->setup)) units.units = setup->Units();
        if (const auto calibration = CalibrationBlock::Decode(kept->calibration))
            units.luxPerWm2 = calibration->luxPerWm2;
    }
    return units;
}

std::string GraphJson(const WebGraph& graph, const TimeRange& range) {
    using nlohmann::json;
    const GraphData& data = graph.data;
    const GraphTypeSpec& spec = GraphTypeInfo(data.type);
    const LeftAxis& axis = data.leftAxis;
    ConsoleClock clock;

    // One shared, sorted X for every series; a series takes null where another has a
    // point and it has none.
    std::vector<double> xs;
    for (const auto& points : graph.points)
        for (const PlotPoint& p : points) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    json head{{"type", static_cast<int>(data.type)},
              {"title", spec.entryId},
              {"plotted", graph.result.status == GraphQuery::Plotted},
              {"from", range.start},
              {"to", range.end}};
    json leftAxis{{"autoScale", axis.autoScale}};
    if (axis.hasRange) leftAxis["range"] = {axis.min, axis.max};
    if (axis.hasTitle) leftAxis["title"] = axis.title;
    head["leftAxis"] = std::move(leftAxis);
    json series = json::array();
    for (std::size_t s = 0; s < kGraphSeriesCount; ++s) {
        if (graph.result.status != GraphQuery::Plotted || !data.active[s]) continue;
        series.push_back({{"title", spec.series[s].titleId}, {"colour", kSeriesColours[s]}});
    }
    head["series"] = std::move(series);

    std::string out = head.dump(-1, ' ', false, json::error_handler_t::replace);
    out.pop_back();  // the closing brace: the points follow
    out += ",\"x\":[";
    out.reserve(out.size() + xs.size() * 12 * 2);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i) out += ',';
        AppendNumber(out, std::round(clock.SecondsOf(xs[i])));
    }
    out += "],\"y\":[";
    bool firstSeries = true;
    for (std::size_t s = 0; s < kGraphSeriesCount; ++s) {
        if (graph.result.status != GraphQuery::Plotted || !data.active[s]) continue;
        if (!firstSeries) out += ',';
        firstSeries = false;
        out += '[';
        const std::vector<PlotPoint>& points = graph.points[s];
        std::size_t k = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (i) out += ',';
            if (k < points.size() && points[k].x == xs[i]) {
                // The value as the series holds it, a float: its shortest text.
                AppendFloat(out, static_cast<float>(points[k].y));
                ++k;
                // Decimation may keep two points of one X (first and lowest, say).
                while (k < points.size() && points[k].x == xs[i]) ++k;
            } else {
                out += "null";
            }
        }
        out += ']';
    }
    out += "]}";
    return out;
}

}  // namespace calvessa::web
