#include "history/graph_series.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "common/raw_conversions.h"
#include "history/history_texts.h"

namespace calvessa {

namespace ht = history_text;
using C = ReadingColumn;

namespace {

constexpr std::array<GraphTypeSpec, kGraphTypeCount> kTypes{{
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

template <class T>
std::optional<T> As(std::int64_t v) {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

std::optional<double> Real(float v) {
    if (v == NoReading) return std::nullopt;
    return static_cast<double>(v);
}

// One column's MAX1 and Min1 in tenths, its defaults standing in when it has no data.
struct Extremes {
    double max;
    double min;
};

Extremes SpanOf(const ColumnSpanSource& spans, ReadingColumn column, std::int64_t lower,
                std::int64_t upper, Extremes defaults, bool* failed) {
    const std::optional<ColumnSpan> span = spans ? spans(column, lower, upper) : std::nullopt;
    if (!span) {
        if (failed) *failed = true;
        return defaults;
    }
    if (!span->max) return defaults;
    return {static_cast<double>(*span->max),
            span->min ? static_cast<double>(*span->min) : defaults.min};
}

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

LeftAxis AutoScaled(std::string title) {
    LeftAxis a;
    a.autoScale = true;
    a.hasTitle = true;
    a.title = std::move(title);
    return a;
}

}  // namespace

const GraphTypeSpec& GraphTypeInfo(GraphType type) {
    const auto i = static_cast<std::size_t>(type);
    return kTypes[i < kTypes.size() ? i : 0];
}

std::optional<double> GraphValue(GraphType type, ReadingColumn column, std::int64_t raw,
                                 const HistoryUnits& hu) {
    const UnitSettings& u = hu.units;
    switch (type) {
        case GraphType::Temperature:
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
            const Extremes e = Widest(spans, {C::InTemp, C::OutTemp, C::WindChill, C::DewPoint},
                                      -600, 800, {40, -20}, failed);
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
            const double top = (e.max + 500) / 10;
            const double bottom = (e.min - 500) / 10;
            if (u.pressureUnit == kInHg) return Fixed(bottom / 33.8638, top / 33.8638, " (inHg)");
            if (u.pressureUnit == kMmHg)
                return Fixed(std::trunc(bottom / 1.3333), std::trunc(top / 1.3333), " (mmHg)");
            return Fixed(bottom, top, " (hpa)");
        }
        case GraphType::WindSpeed: {
            const Extremes e = Widest(spans, {C::WindSpeed, C::GustSpeed}, 0, 500, {50, 0}, failed);
            const double top = (e.max + 50) / 10;
            const double bottom = std::max(0.0, (e.min - 10) / 10);
            switch (u.windUnit) {
                case kKmPerHour:
                    return Fixed(bottom * 3.6, top * 3.6, " (km/h)");
                case kKnots:
                    return Fixed(bottom * 1.943844, top * 1.943844, " (knot)");
                case kMph:
                    return Fixed(bottom * 2.236936, top * 2.236936, " (mph)");
                case kBeaufort:
                    return Fixed(0, 12, " (bft)");
                case kFeetPerSecond:
                    return Fixed(bottom * 3.28084, top * 3.28084, " (ft/s)");
                default:
                    return Fixed(bottom, top, " (m/s)");
            }
        }
        case GraphType::Rainfall:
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

std::optional<std::int64_t> NaiveSecondsOf(std::string_view t) {
    if (t.size() < 16 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':')
        return std::nullopt;
    const auto num = [&](std::size_t at, std::size_t n) -> int {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (t[i] < '0' || t[i] > '9') return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    const int y = num(0, 4), m = num(5, 2), d = num(8, 2), hh = num(11, 2), mm = num(14, 2);
    if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31 || hh < 0 || hh > 23 || mm < 0 || mm > 59)
        return std::nullopt;
    // Days from 1970-01-01 of a civil date (proleptic Gregorian).
    const int yy = y - (m <= 2 ? 1 : 0);
    const int era = (yy >= 0 ? yy : yy - 399) / 400;
    const int yoe = yy - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return days * 86400 + hh * 3600 + mm * 60;
}

std::optional<double> LocalTimeReader::MillisecondsOf(std::string_view timeText) {
    const auto naive = NaiveSecondsOf(timeText);
    if (!naive) return std::nullopt;
    const std::int64_t hour = *naive / 3600 - (*naive % 3600 < 0 ? 1 : 0);
    if (hour != cachedHour_) {
        const std::time_t at = static_cast<std::time_t>(hour * 3600);
        std::tm fields{};
        gmtime_r(&at, &fields);
        fields.tm_isdst = -1;
        const std::time_t local = std::mktime(&fields);
        cachedOffset_ = local == static_cast<std::time_t>(-1) ? 0 : local - at;
        cachedHour_ = hour;
    }
    return static_cast<double>(*naive + cachedOffset_) * 1000.0;
}

GraphQueryResult QueryGraph(RecordsQuery& query, GraphType type, const TimeRange& range,
                            std::string_view deviceId, const HistoryUnits& units, GraphData& data) {
    GraphQueryResult result;
    const std::optional<std::uint32_t> count = query.CountRecords(range, deviceId);
    if (!count) {
        result.status = GraphQuery::CountFailed;
        return result;
    }
    if (*count < 1) {
        result.status = GraphQuery::NoRows;
        return result;
    }
    result.status = GraphQuery::Plotted;
    data.type = type;
    data.leftAxis = LeftAxisFor(
        type, units.units,
        [&](ReadingColumn c, std::int64_t lower, std::int64_t upper) {
            return query.ColumnRange(c, range, deviceId, lower, upper);
        },
        &result.spanQueryFailed);

    const GraphTypeSpec& typeInfo = GraphTypeInfo(type);
    data.x.clear();
    data.x.reserve(*count);
    for (int s = 0; s < kGraphSeriesCount; ++s) {
        data.active[s] = s < typeInfo.seriesCount;
        data.y[s].clear();
        if (data.active[s]) data.y[s].reserve(*count);
    }
    LocalTimeReader clock;
    const ReadEnd end = query.ForEachRecord(
        range, deviceId,
        [&](const StoredRow& row) {
            const auto x = clock.MillisecondsOf(row.time);
            if (!x) return true;  // a row without a readable time has no place on the axis
            data.x.push_back(*x);
            for (int s = 0; s < typeInfo.seriesCount; ++s) {
                const ReadingColumn column = typeInfo.series[s].column;
                const auto y = GraphValue(type, column, row[column], units);
                data.y[s].push_back(y ? static_cast<float>(*y)
                                      : std::numeric_limits<float>::quiet_NaN());
            }
            return true;
        },
        *count);
    if (end == ReadEnd::Failed) {
        result.selectFailed = true;
        data.x.clear();
        for (auto& y : data.y) y.clear();
    }
    return result;
}

void Decimate(std::span<const double> x, std::span<const float> y, double x0, double x1,
              int columns, std::vector<PlotPoint>& out) {
    out.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    if (columns < 1) columns = 1;
    const double scale = x1 > x0 ? columns / (x1 - x0) : 0.0;
    int current = -1;
    std::size_t first = 0, last = 0, low = 0, high = 0;
    const auto flush = [&] {
        std::array<std::size_t, 4> keep{first, low, high, last};
        std::sort(keep.begin(), keep.end());
        for (std::size_t k = 0; k < keep.size(); ++k) {
            if (k > 0 && keep[k] == keep[k - 1]) continue;
            out.push_back({x[keep[k]], static_cast<double>(y[keep[k]])});
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const float v = y[i];
        if (std::isnan(v)) continue;
        double position = (x[i] - x0) * scale;
        int column = position <= 0         ? 0
                     : position >= columns ? columns - 1
                                           : static_cast<int>(position);
        if (column != current) {
            if (current >= 0) flush();
            current = column;
            first = last = low = high = i;
            continue;
        }
        last = i;
        if (v < y[low]) low = i;
        if (v > y[high]) high = i;
    }
    if (current >= 0) flush();
}

}  // namespace calvessa
