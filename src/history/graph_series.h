// The history graph's data: which series a quantity group draws, the value of each
// stored reading in the user's unit, the left axis's range and title, the points of a
// range, and their decimation to the plot's width. No drawing here; the chart adapter
// takes the finished numbers.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

struct GraphTypeSpec {
    int entryId;  // the list entry's text, also the chart's title line
    int seriesCount;
    std::array<GraphSeriesSpec, kGraphSeriesCount> series;
};
const GraphTypeSpec& GraphTypeInfo(GraphType type);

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

// A TIME text read as a local date and time, in milliseconds since 1970 UTC. The
// offset from UTC is looked up once per hour of the data, not once per row.
class LocalTimeReader {
  public:
    std::optional<double> MillisecondsOf(std::string_view timeText);

  private:
    std::int64_t cachedHour_ = INT64_MIN;
    std::int64_t cachedOffset_ = 0;
};
// "YYYY-MM-DD hh:mm" as if it were UTC, in seconds since 1970.
std::optional<std::int64_t> NaiveSecondsOf(std::string_view timeText);

// The points of one query: the X of every row (shared by the series) and per active
// series a Y per row, NaN where the row gives that series no point.
struct GraphData {
    GraphType type = GraphType::Temperature;
    std::vector<double> x;
    std::array<std::vector<float>, kGraphSeriesCount> y;
    std::array<bool, kGraphSeriesCount> active{};
    LeftAxis leftAxis;
};

enum class GraphQuery { Plotted, NoRows, CountFailed };
struct GraphQueryResult {
    GraphQuery status = GraphQuery::NoRows;
    bool spanQueryFailed = false;
    bool selectFailed = false;
};

// Count, axis, select and conversion of a query for `type` over `range` of the console.
// On NoRows and CountFailed `data` is left as it was.
GraphQueryResult QueryGraph(RecordsQuery& query, GraphType type, const TimeRange& range,
                            std::string_view deviceId, const HistoryUnits& units, GraphData& data);

// Per pixel column of [x0, x1] the first, the last, the lowest and the highest point of
// the series, in X order: a curve that looks the same as the full one, every spike kept.
// Rows whose Y is NaN are skipped. `out` is emptied first.
struct PlotPoint {
    double x;
    double y;
};
void Decimate(std::span<const double> x, std::span<const float> y, double x0, double x1,
              int columns, std::vector<PlotPoint>& out);

}  // namespace calvessa
