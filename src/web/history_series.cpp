#include "web/history_series.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace calvessa::web {
namespace {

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

void QueryWebGraph(RecordsQuery& query, const GraphRequest& request, WebGraph& out) {
    out.result = QueryGraphSeries(query, request, out.series);
}

std::string GraphJson(const WebGraph& graph, const TimeRange& range) {
    using nlohmann::json;
    const GraphSeries& data = graph.series;
    const bool plotted = graph.result == GraphQuery::Plotted;
    const GraphTypeTraits& typeInfo = GraphTypeInfo(data.type);
    const LeftAxis& axis = data.leftAxis;

    // One shared, sorted X for every series; a series takes null where another has a
    // point and it has none.
    std::vector<ConsoleMinutes> xs;
    if (plotted)
        for (const auto& points : data.points)
            for (const GraphPoint& p : points) xs.push_back(p.minute);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    json head{{"type", static_cast<int>(data.type)},
              {"title", typeInfo.entryId},
              {"plotted", plotted},
              {"from", range.start},
              {"to", range.end}};
    json leftAxis{{"autoScale", axis.autoScale}};
    if (axis.hasRange) leftAxis["range"] = {axis.min, axis.max};
    if (axis.hasTitle) leftAxis["title"] = axis.title;
    head["leftAxis"] = std::move(leftAxis);
    json series = json::array();
    for (std::size_t s = 0; s < kGraphSeriesCount; ++s) {
        if (!plotted || !data.active[s]) continue;
        series.push_back({{"title", typeInfo.series[s].titleId}, {"colour", kSeriesColours[s]}});
    }
    head["series"] = std::move(series);

    std::string out = head.dump(-1, ' ', false, json::error_handler_t::replace);
    out.pop_back();  // the closing brace: the points follow
    out += ",\"x\":[";
    out.reserve(out.size() + xs.size() * 12 * 2);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i) out += ',';
        AppendNumber(out, static_cast<double>(xs[i]) * 60);
    }
    out += "],\"y\":[";
    bool firstSeries = true;
    for (std::size_t s = 0; s < kGraphSeriesCount; ++s) {
        if (!plotted || !data.active[s]) continue;
        if (!firstSeries) out += ',';
        firstSeries = false;
        out += '[';
        const std::vector<GraphPoint>& points = data.points[s];
        std::size_t k = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (i) out += ',';
            if (k < points.size() && points[k].minute == xs[i]) {
                // The value as the series holds it, a float: its shortest text.
                AppendFloat(out, static_cast<float>(points[k].value));
                ++k;
                // Decimation keeps each row once, but two rows may share a minute: the
                // hour a fall-back night repeats. The chart library needs distinct x
                // values, so the page draws the first of them alone.
                while (k < points.size() && points[k].minute == xs[i]) ++k;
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
