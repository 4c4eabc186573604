/*
 * Turns one pass over stored rows into the curves and left axis of a history graph.
 * QueryGraphSeries drives it: rows handed over by the query feed one SpanAccumulator per axis
 * column and, through a SeriesValues lookup per series, a ColumnDecimator that appends to the
 * result's point vectors. GraphValue alone decides which raw readings give a point and in what
 * unit, so the lookup tables and their fallback agree. After the last row the decimators must be
 * finished; then LeftAxisFor turns the gathered extremes into a range and a title.
 */
#include "history/graph_series.h"

#include <algorithm>
#include <limits>

#include "common/raw_conversions.h"
#include "history/history_texts.h"

namespace calvessa {

namespace ht = history_text;
using C = ReadingColumn;

namespace {

// Indexed by the numeric value of GraphType, so the entries must stay in the enum's order. The
// count in each entry says how many specs are filled; the rest of the five are zero-initialised
// and must not be read as series.
constexpr std::array<GraphTypeTraits, kGraphTypeCount> kTypes{{
    {ht::kTemperature,
     5,
     {{{ht::kIndoorTemperature, C::InTemp},
       {ht::kOutdoorTemperature, C::OutTemp},
       {ht::kWindChill, C::WindChill},
       {ht::kDewpoint, C::DewPoint},
       {ht::kHeatIndex, C::HeatIndex}}}},
    {ht::kHumidity, 2, {{{ht::kIndoorHumidity, C::InHumi}, {ht::kOutdoorHumidity, C::OutHumi}}}},
    {ht::kBarometricPressure,
     2,
     {{{ht::kAbsolutePressure, C::AbsBaro}, {ht::kRelativePressure, C::RelBaro}}}},
    {ht::kWindSpeed, 2, {{{ht::kAverageSpeed, C::WindSpeed}, {ht::kGustSpeed, C::GustSpeed}}}},
    {ht::kRainfall,
     5,
     {{{ht::kRainfallIntensity, C::RainRate},
       {ht::kDailyRainfall, C::DayRain},
       {ht::kWeeklyRainfall, C::WeekRain},
       {ht::kMonthlyRainfall, C::MonthRain},
       {ht::kYearlyRainfall, C::YearRain}}}},
    {ht::kSolar, 1, {{{ht::kSolar, C::Solar}}}},
    {ht::kUvi, 1, {{{ht::kUvi, C::Uvi}}}},
}};

// Checks the range before narrowing, so a stored -1 read as std::uint8_t gives nothing instead of
// 255. T must be a type whose limits fit in std::int64_t, or the comparison itself would go wrong.
template <class T>
std::optional<T> As(std::int64_t v) {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// The converters report a missing value as the exact constant NoReading, which is why comparing
// floats for equality works here.
std::optional<double> Real(float v) {
    if (v == NoReading) return std::nullopt;
    return static_cast<double>(v);
}

// One column's MAX1 and Min1 in tenths, its defaults standing in when it has no data.
struct Extremes {
    double max;
    double min;
};

// Sets `failed` but never clears it, so one flag can collect the outcome of several columns; the
// caller has to start it at false.
Extremes SpanOf(const ColumnSpanSource& spans, ReadingColumn column, std::int64_t lower,
                std::int64_t upper, Extremes defaults, bool* failed) {
    // An empty std::function counts as a failed query, not as a column without data.
    const std::optional<ColumnSpan> span = spans ? spans(column, lower, upper) : std::nullopt;
    if (!span) {
        if (failed) *failed = true;
        return defaults;
    }
    if (!span->max) return defaults;
    return {static_cast<double>(*span->max),
            span->min ? static_cast<double>(*span->min) : defaults.min};
}

// Each column takes part, those without data through the defaults. With one column at 181 to 253
// and another standing at {40, -20}, the result is 253 and -20. An empty column list would return
// the infinities, so pass at least one.
Extremes Widest(const ColumnSpanSource& spans, std::initializer_list<ReadingColumn> columns,
                std::int64_t lower, std::int64_t upper, Extremes defaults, bool* failed) {
    Extremes all{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (ReadingColumn c : columns) {
        const Extremes e = SpanOf(spans, c, lower, upper, defaults, failed);
        all.max = std::max(all.max, e.max);
        all.min = std::min(all.min, e.min);
    }
    return all;
}

LeftAxis Fixed(double min, double max, std::string title) {
    LeftAxis a;
    a.hasRange = true;
    a.min = min;
    a.max = max;
    a.hasTitle = true;
    a.title = std::move(title);
    return a;
}

// Leaves hasRange false and min and max at 0; only the title carries information here.
LeftAxis AutoScaled(std::string title) {
    LeftAxis a;
    a.autoScale = true;
    a.hasTitle = true;
    a.title = std::move(title);
    return a;
}

}  // namespace

// GraphType::Count and any value beyond it fall back to the first entry, so the returned reference
// is valid for every argument.
const GraphTypeTraits& GraphTypeInfo(GraphType type) {
    const auto i = static_cast<std::size_t>(type);
    return kTypes[i < kTypes.size() ? i : 0];
}

std::optional<double> GraphValue(GraphType type, ReadingColumn column, std::int64_t raw,
                                 const HistoryUnits& hu) {
    const UnitSettings& u = hu.units;
    switch (type) {
        case GraphType::Temperature:
            // The heat index is stored in whole degrees Fahrenheit, unlike the other temperatures,
            // so it has its own range and skips TemperatureFromRaw. In Celsius the fraction is cut
            // off: 100 gives 68 / 1.8 = 37.8, plotted as 37. HistoryRowConverter cuts it the same
            // way, which keeps list and graph in step.
            if (column == C::HeatIndex) {
                const auto v = As<std::uint8_t>(raw);
                if (!v || *v < 80 || *v > 199) return std::nullopt;
                if (u.temperatureUnit == kFahrenheit) return *v;
                return static_cast<double>(static_cast<int>((*v - 32) / 1.8));
            } else {
                const auto v = As<std::int16_t>(raw);
                if (!v || !IsStoredTemperatureValid(*v)) return std::nullopt;
                return Real(TemperatureFromRaw(*v, u.temperatureUnit));
            }
        case GraphType::Humidity: {
            const auto v = As<std::uint8_t>(raw);
            // The same 1 to 99 that PutPercent accepts in the list, so a humidity shown there as
            // dashes gives no point here.
            if (!v || *v < 1 || *v > 99) return std::nullopt;
            return *v;
        }
        case GraphType::Pressure: {
            const auto v = As<std::uint16_t>(raw);
            if (!v || !IsStoredPressureValid(*v)) return std::nullopt;
            return Real(PressureFromRaw(*v, u.pressureUnit));
        }
        case GraphType::WindSpeed: {
            const auto v = As<std::uint16_t>(raw);
            if (!v || !IsStoredWindValid(*v)) return std::nullopt;
            return Real(WindFromRaw(*v, u.windUnit));
        }
        case GraphType::Rainfall: {
            const auto v = As<std::uint32_t>(raw);
            if (!v || !IsStoredRainValid(*v)) return std::nullopt;
            return Real(RainFromRaw(*v, u.rainUnit));
        }
        case GraphType::Solar: {
            const auto v = As<std::uint32_t>(raw);
            if (!v || !IsStoredLightValid(*v)) return std::nullopt;
            return Real(LightFromRaw(*v, hu.luxPerWm2, u.lightUnit));
        }
        case GraphType::Uvi: {
            const auto v = As<std::int32_t>(raw);
            if (!v || !IsStoredUvValid(*v)) return std::nullopt;
            return UvIndexFromRaw(*v);
        }
        case GraphType::Count:
            break;
    }
    return std::nullopt;
}

LeftAxis LeftAxisFor(GraphType type, const UnitSettings& u, const ColumnSpanSource& spans,
                     bool* failed) {
    switch (type) {
        case GraphType::Temperature: {
            // The heat index is drawn but not measured for the axis: its whole degrees Fahrenheit
            // cannot be mixed with these tenths of a degree Celsius.
            const Extremes e = Widest(spans, {C::InTemp, C::OutTemp, C::WindChill, C::DewPoint},
                                      -600, 800, {40, -20}, failed);
            // Five degrees of margin on either side, then tenths become degrees. Extremes of 253
            // and 181 give 30.3 and 13.1 °C; the upper end in Fahrenheit is 30.3 * 1.8 + 32 =
            // 86.54.
            const double top = (e.max + 50) / 10;
            const double bottom = (e.min - 50) / 10;
            if (u.temperatureUnit == kFahrenheit)
                return Fixed(bottom * 1.8 + 32, top * 1.8 + 32, " (°F )");
            return Fixed(bottom, top, " (°C )");
        }
        case GraphType::Pressure: {
            // A column without data stands at 950 to 1050 hPa, in the stored tenths like
            // the data, so a console without one of the two pressures keeps a usable axis.
            const Extremes e =
                Widest(spans, {C::AbsBaro, C::RelBaro}, 3000, 11000, {10500, 9500}, failed);
            // The margin is 50 hPa on either side: a highest value of 10200 puts the top at 1070
            // hPa.
            const double top = (e.max + 500) / 10;
            const double bottom = (e.min - 500) / 10;
            if (u.pressureUnit == kInHg) return Fixed(bottom / 33.8638, top / 33.8638, " (inHg)");
            // Only this unit drops the fraction of its ends: 1070 hPa becomes 802.5 and is cut to
            // 802.
            if (u.pressureUnit == kMmHg)
                return Fixed(std::trunc(bottom / 1.3333), std::trunc(top / 1.3333), " (mmHg)");
            return Fixed(bottom, top, " (hpa)");
        }
        case GraphType::WindSpeed: {
            const Extremes e = Widest(spans, {C::WindSpeed, C::GustSpeed}, 0, 500, {50, 0}, failed);
            const double top = (e.max + 50) / 10;
            // The lower margin is 1 m/s against 5 m/s at the top, and the axis never goes below
            // zero: a minimum of 5 would give -0.5 and is raised to 0. The unit factors below
            // apply to these m/s values.
            const double bottom = std::max(0.0, (e.min - 10) / 10);
            switch (u.windUnit) {
                case kKmPerHour:
                    return Fixed(bottom * 3.6, top * 3.6, " (km/h)");
                case kKnots:
                    return Fixed(bottom * 1.943844, top * 1.943844, " (knot)");
                case kMph:
                    return Fixed(bottom * 2.236936, top * 2.236936, " (mph)");
                case kBeaufort:
                    // Beaufort is a closed scale, so the measured extremes are not used for it.
                    return Fixed(0, 12, " (bft)");
                case kFeetPerSecond:
                    return Fixed(bottom * 3.28084, top * 3.28084, " (ft/s)");
                default:
                    return Fixed(bottom, top, " (m/s)");
            }
        }
        case GraphType::Rainfall:
            // The charting side scales this axis from the points, so `spans` is not called and
            // `failed` stays untouched.
            return AutoScaled(u.rainUnit == kInches ? "(in)" : "(mm)");
        case GraphType::Solar:
            return AutoScaled(u.lightUnit == kWattsPerSquareMetre ? "(w/m2)"
                              : u.lightUnit == kFootCandles       ? "(fc)"
                                                                  : "(lux)");
        case GraphType::Humidity:
            return Fixed(1, 99, "(%)");
        case GraphType::Uvi: {
            // The title stays as the previous query left it.
            LeftAxis a = Fixed(0, 15, {});
            a.hasTitle = false;
            return a;
        }
        case GraphType::Count:
            break;
    }
    return {};
}

namespace {

// The decimation of one series, fed row by row in time order: per pixel column of the
// range the first, the lowest, the highest and the last point (the first of equals),
// each once, in the rows' order.
class ColumnDecimator {
  public:
    // Keeps a reference to `out`, which must stay in place while the decimator lives. A range of
    // no length gets scale 0, which puts its rows into column 0 and avoids a division by zero.
    ColumnDecimator(double x0, double x1, int columns, std::vector<GraphPoint>& out)
        : x0_(x0), columns_(std::max(1, columns)), out_(out) {
        scale_ = x1 > x0 ? columns_ / (x1 - x0) : 0.0;
    }

    void Add(std::uint64_t index, ConsoleMinutes minute, double x, float y) {
        const double position = (x - x0_) * scale_;
        // A row exactly on the range's end yields position == columns_ and belongs to the last
        // column. With 900 columns over 1440 minutes, minute 720 falls in column 450 and minute
        // 1440 in 899.
        const int column = position <= 0          ? 0
                           : position >= columns_ ? columns_ - 1
                                                  : static_cast<int>(position);
        const Point p{index, minute, y};
        // Entering another column writes out the previous one for good. Rows therefore have to
        // come in time order; a return to an earlier column would start a second group of points
        // for it.
        if (column != current_) {
            if (current_ >= 0) Flush();
            current_ = column;
            first_ = last_ = low_ = high_ = p;
            return;
        }
        last_ = p;
        // Strict comparisons keep the earliest of equal values, so a flat stretch does not move
        // the extremes along with the last point.
        if (y < low_.y) low_ = p;
        if (y > high_.y) high_ = p;
    }

    // Needed after the last row, because the open column exists only in the members until then.
    // Resetting current_ makes a second call do nothing.
    void Finish() {
        if (current_ >= 0) Flush();
        current_ = -1;
    }

  private:
    struct Point {
        std::uint64_t index;
        ConsoleMinutes minute;
        float y;
    };
    // Sorting by row index restores time order and puts repeats of one row side by side. A column
    // with a single row holds it four times and writes it once; values 3, 8, 8 write three points,
    // the second as the high and the third as the last.
    void Flush() {
        std::array<Point, 4> keep{first_, low_, high_, last_};
        std::sort(keep.begin(), keep.end(),
                  [](const Point& a, const Point& b) { return a.index < b.index; });
        for (std::size_t k = 0; k < keep.size(); ++k) {
            if (k > 0 && keep[k].index == keep[k - 1].index) continue;
            out_.push_back({keep[k].minute, static_cast<double>(keep[k].y)});
        }
    }

    double x0_;
    int columns_;
    double scale_;
    std::vector<GraphPoint>& out_;
    int current_ = -1;
    Point first_{}, last_{}, low_{}, high_{};
};

// The plotted value of one series for every stored value of a span, made once from
// GraphValue; a value outside the span asks GraphValue itself. NaN: no point.
class SeriesValues {
  public:
    SeriesValues(GraphType type, ReadingColumn column, const HistoryUnits& units)
        : type_(type), column_(column), units_(units) {
        // The spans (nearly) every stored value of the group lies in; light has none short.
        switch (type) {
            case GraphType::Temperature:
                lo_ = column == ReadingColumn::HeatIndex ? 80 : -400;
                break;
            case GraphType::Humidity:
                lo_ = 1;
                break;
            case GraphType::Pressure:
                lo_ = 3000;
                break;
            case GraphType::WindSpeed:
            case GraphType::Rainfall:
            case GraphType::Uvi:
                lo_ = 0;
                break;
            // Light and Count get no table, so values_ stays empty and every lookup goes to
            // GraphValue.
            default:
                return;
        }
        // Table lengths in GraphType order, counted from lo_: 1001 temperatures from -400 reach
        // 600, 8001 pressures from 3000 reach 11000. The early return above keeps Count from
        // indexing past the end.
        constexpr std::int64_t kSpan[] = {1001, 99, 8001, 501, 10000, 0, 8192};
        const auto span = kSpan[static_cast<std::size_t>(type)];
        values_.resize(static_cast<std::size_t>(
            type == GraphType::Temperature && column == ReadingColumn::HeatIndex ? 120 : span));
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const auto v = GraphValue(type, column, lo_ + static_cast<std::int64_t>(i), units);
            values_[i] = v ? static_cast<float>(*v) : std::numeric_limits<float>::quiet_NaN();
        }
    }
    float operator()(std::int64_t raw) const {
        if (raw >= lo_ && raw - lo_ < static_cast<std::int64_t>(values_.size()))
            return values_[static_cast<std::size_t>(raw - lo_)];
        const auto v = GraphValue(type_, column_, raw, units_);
        return v ? static_cast<float>(*v) : std::numeric_limits<float>::quiet_NaN();
    }

  private:
    GraphType type_;
    ReadingColumn column_;
    HistoryUnits units_;
    std::int64_t lo_ = 0;
    std::vector<float> values_;
};

// MAX1/Min1 of one column as the axis takes them: rows after the start minute (the start
// minute itself counts for the curves, not for the axis), values strictly inside the
// bounds.
struct SpanAccumulator {
    ReadingColumn column;
    std::int64_t lower, upper;
    ColumnSpan span;
    // The first accepted value sets both ends, so `span` has either both or neither; SpanOf relies
    // on that to choose between data and defaults.
    void Add(std::int64_t v) {
        if (v <= lower || v >= upper) return;
        if (!span.max || v > *span.max) span.max = v;
        if (!span.min || v < *span.min) span.min = v;
    }
};

// The columns and bounds whose extremes the left axis of `type` reads; the bounds keep
// the console's codes for a missing reading out.
std::vector<SpanAccumulator> AxisColumns(GraphType type) {
    // These bounds must equal the ones LeftAxisFor passes to its span source, because
    // QueryGraphSeries answers that source from these accumulators and ignores the bounds it is
    // handed.
    switch (type) {
        case GraphType::Temperature:
            return {{C::InTemp, -600, 800, {}},
                    {C::OutTemp, -600, 800, {}},
                    {C::WindChill, -600, 800, {}},
                    {C::DewPoint, -600, 800, {}}};
        case GraphType::Pressure:
            return {{C::AbsBaro, 3000, 11000, {}}, {C::RelBaro, 3000, 11000, {}}};
        case GraphType::WindSpeed:
            return {{C::WindSpeed, 0, 500, {}}, {C::GustSpeed, 0, 500, {}}};
        default:
            return {};
    }
}

}  // namespace

GraphQuery QueryGraphSeries(RecordsQuery& query, const GraphRequest& request, GraphSeries& out) {
    const auto start = ConsoleMinutesOf(request.range.start);
    const auto end = ConsoleMinutesOf(request.range.end);
    if (!start || !end) return GraphQuery::Failed;
    const GraphType type = request.type;
    const GraphTypeTraits& typeInfo = GraphTypeInfo(type);
    const auto seriesCount = static_cast<std::size_t>(typeInfo.seriesCount);

    GraphSeries result;
    result.type = type;
    result.start = *start;
    result.end = *end;
    // The bottom axis's span in milliseconds, as the chart's time axis counts; the
    // column of a row is found in the same unit, so a row on a column's edge always
    // falls on the same side.
    const double x0 = static_cast<double>(*start) * 60000.0;
    const double x1 = static_cast<double>(*end) * 60000.0;
    std::vector<ColumnDecimator> decimators;
    // The decimators refer to the vectors inside `result`, so `result` must not be moved before
    // they are finished.
    decimators.reserve(seriesCount);
    for (std::size_t s = 0; s < kGraphSeriesCount; ++s) {
        result.active[s] = s < seriesCount;
        if (result.active[s]) decimators.emplace_back(x0, x1, request.columns, result.points[s]);
    }
    std::vector<SpanAccumulator> axis = AxisColumns(type);
    std::vector<SeriesValues> values;
    for (std::size_t s = 0; s < seriesCount; ++s)
        values.emplace_back(type, typeInfo.series[s].column, request.units);
    // Only the columns drawn or measured for the axis are read.
    std::vector<ReadingColumn> columns;
    // Drawn columns come first, then axis columns not yet listed. A column read through `row[...]`
    // in the callback has to be in this list.
    for (std::size_t s = 0; s < seriesCount; ++s) columns.push_back(typeInfo.series[s].column);
    for (const SpanAccumulator& a : axis)
        if (std::find(columns.begin(), columns.end(), a.column) == columns.end())
            columns.push_back(a.column);

    // `index` numbers the rows that have a place on the time axis, while `rows` also counts those
    // without a readable time.
    std::uint64_t index = 0;
    std::uint32_t rows = 0;
    const std::string_view startText = request.range.start;
    const ReadEnd read =
        query.ForEachReading(request.range, request.deviceId, columns, [&](const StoredRow& row) {
            ++rows;
            // Done before the time is parsed, so a row dropped from the curves can still take part
            // in the axis extremes.
            if (row.time > startText)
                for (SpanAccumulator& a : axis) a.Add(row[a.column]);
            const auto minute = ConsoleMinutesOf(row.time);
            if (!minute) return true;  // a row without a readable time has no place on the axis
            const double x = static_cast<double>(*minute) * 60000.0;
            for (std::size_t s = 0; s < seriesCount; ++s) {
                const float y = values[s](row[typeInfo.series[s].column]);
                // NaN must not reach the decimator: as the first point of a column it would stay
                // low and high, since every comparison with it is false.
                if (!std::isnan(y)) decimators[s].Add(index, *minute, x, y);
            }
            ++index;
            return true;
        });
    // Tested before the row count, or a read that failed before its first row would pass for an
    // empty range.
    if (read == ReadEnd::Failed) return GraphQuery::Failed;
    if (rows == 0) return GraphQuery::NoRows;
    for (ColumnDecimator& d : decimators) d.Finish();
    result.rows = rows;
    // The extremes were gathered during the read, so this source cannot fail and no flag is
    // passed. A column with no accepted value returns an empty span and gets its defaults.
    result.leftAxis =
        LeftAxisFor(type, request.units.units, [&](ReadingColumn c, std::int64_t, std::int64_t) {
            for (const SpanAccumulator& a : axis)
                if (a.column == c) return std::optional(a.span);
            return std::optional<ColumnSpan>(ColumnSpan{});
        });
    out = std::move(result);
    return GraphQuery::Plotted;
}

std::optional<GraphSeries> ReadGraphSeries(const std::filesystem::path& database,
                                           const GraphRequest& request, std::string& error) {
    RecordsQuery query;
    if (!query.OpenForReading(database)) {
        error = query.LastError();
        return std::nullopt;
    }
    GraphSeries series;
    switch (QueryGraphSeries(query, request, series)) {
        case GraphQuery::Plotted:
            return series;
        case GraphQuery::NoRows:
            // Only the type is carried over; start and end stay 0 in a result without rows.
            series = {};
            series.type = request.type;
            return series;
        case GraphQuery::Failed:
            break;
    }
    // A failure with no database message can only come from the range texts, which
    // QueryGraphSeries rejects before it touches the query.
    error = query.LastError().empty() ? "the range is no console time" : query.LastError();
    return std::nullopt;
}

}  // namespace calvessa
