// A chart of the history for the page: the graph code's own query, axis rules and
// decimation to the chart's width, so the page draws what the Graph dialog draws, and a
// year arrives as a few thousand points.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "history/graph_series.h"
#include "history/history_rows.h"
#include "history/kept_units.h"  // HistoryUnitsOf, the units of a chart

namespace calvessa::web {

// The colours of the chart's five series, as the Graph dialog draws them.
inline constexpr std::array<std::string_view, kGraphSeriesCount> kSeriesColours{
    "#00ffff", "#0000ff", "#ff00ff", "#80ff00", "#d5d500"};

// One request's answer of the graph code: the query's result and, for each active
// series, its points decimated to the request's columns over the range.
struct WebGraph {
    GraphQuery result = GraphQuery::NoRows;
    GraphSeries series;
};

// The one call into the graph code, so that a change of its interface changes this
// function alone.
void QueryWebGraph(RecordsQuery& query, const GraphRequest& request, WebGraph& out);

// The chart as JSON: the title and series captions by string number, the left axis, the
// colours, and the points on one shared time axis in seconds of the console's clock
// (its wall-clock time read as if it were UTC), null where a series has no point.
[[nodiscard]] std::string GraphJson(const WebGraph& graph, const TimeRange& range);

}  // namespace calvessa::web
