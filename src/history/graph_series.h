// The history graph's data: which series a quantity group draws, the value of each
// stored reading in the user's unit, the left axis's range and title, the points of a
// range, decimated to the plot's width in the same pass. No drawing here; the chart adapter
// takes the finished numbers.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/console_time.h"
#include "history/history_rows.h"
#include "records/records_query.h"

namespace calvessa {

// The entries of the type list, in list order.
enum class GraphType : std::uint8_t {
    Temperature,
    Humidity,
    Pressure,
    WindSpeed,
    Rainfall,
    Solar,
    Uvi,
    Count
};
inline constexpr int kGraphTypeCount = static_cast<int>(GraphType::Count);
inline constexpr int kGraphSeriesCount = 5;

struct GraphSeriesSpec {
    int titleId;  // string number of the legend text
    ReadingColumn column;
};

struct GraphTypeTraits {
    int entryId;  // the list entry's text, also the chart's title line
    int seriesCount;
    std::array<GraphSeriesSpec, kGraphSeriesCount> series;
};
const GraphTypeTraits& GraphTypeInfo(GraphType type);

// The value a stored reading plots as, in the user's unit; nothing when it gives no point.
std::optional<double> GraphValue(GraphType type, ReadingColumn column, std::int64_t raw,
                                 const HistoryUnits& units);

// What the left axis shows after a query.
struct LeftAxis {
    bool autoScale = false;
    bool hasRange = false;
    double min = 0;
    double max = 0;
    bool hasTitle = false;  // false: the axis keeps the title it had
    std::string title;
};

// MAX1/Min1 of one column with its exclusive bounds; nothing when the query failed.
using ColumnSpanSource = std::function<std::optional<ColumnSpan>(
    ReadingColumn column, std::int64_t lower, std::int64_t upper)>;

// The left axis for `type`. A column without data, or whose query failed, takes part
// with its default texts' values. `failed` is set when a query failed.
LeftAxis LeftAxisFor(GraphType type, const UnitSettings& units, const ColumnSpanSource& spans,
                     bool* failed = nullptr);

// What a graph shows of a console's range: asked for in console time, answered in
// console time. Both the graph dialog and the web page draw from it.
struct GraphRequest {
    GraphType type = GraphType::Temperature;
    TimeRange range;  // TIME texts, both ends included; also the bottom axis's span
    std::string deviceId;
    HistoryUnits units;
    int columns = 900;  // pixel columns of the plot: at most four points each per series
};

// One point of a curve: the row's minute on the console's clock and its value.
struct GraphPoint {
    ConsoleMinutes minute;
    double value;
};

// The finished numbers of one query: the left axis, which series are drawn, and per
// series per pixel column of the range its first, lowest, highest and last point, in
// time order; a curve that looks the same as the full one, every spike kept. Memory is
// bounded by the columns, not by the range.
struct GraphSeries {
    GraphType type = GraphType::Temperature;
    LeftAxis leftAxis;
    std::array<bool, kGraphSeriesCount> active{};
    std::array<std::vector<GraphPoint>, kGraphSeriesCount> points;
    std::uint32_t rows = 0;             // rows of the range, the start minute's included
    ConsoleMinutes start = 0, end = 0;  // the bottom axis's span
};

enum class GraphQuery { Plotted, NoRows, Failed };

// One select over the range gives the axis's extremes, the rows' count and the
// decimated points in one pass. Plotted fills `out`; NoRows (no row in the range) and
// Failed (the select failed or the range's texts are no times; query.LastError() says
// why) leave it as it was.
[[nodiscard]] GraphQuery QueryGraphSeries(RecordsQuery& query, const GraphRequest& request,
                                          GraphSeries& out);

// The same on a connection of its own to `database`, opened for reading only. Nothing,
// with `error` set, when the file cannot be read; an empty `rows` == 0 result for a range
// without rows.
[[nodiscard]] std::optional<GraphSeries> ReadGraphSeries(const std::filesystem::path& database,
                                                         const GraphRequest& request,
                                                         std::string& error);

}  // namespace calvessa
