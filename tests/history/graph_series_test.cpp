// The graph's axis ranges, its plotted values, console time, and the one-pass query
// with its decimation to the plot's width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "common/raw_conversions.h"
#include "history/graph_series.h"
#include "records/records_fixture.h"

namespace calvessa::testing {
namespace {

using C = ReadingColumn;

// Stands in for SelectMaxMin: the stored values per column, filtered by the bounds.
struct FakeSpans {
    std::map<C, std::vector<std::int64_t>> values;
    std::optional<ColumnSpan> operator()(C column, std::int64_t lower, std::int64_t upper) const {
        ColumnSpan span;
        const auto it = values.find(column);
        // An empty span says that the query worked and found nothing. A failed query is an empty
        // optional instead, which this fake does not return.
        if (it == values.end()) return span;
        for (std::int64_t v : it->second) {
            // Both bounds are strict, so a calm wind stored as 0 does not pass a lower bound of 0.
            if (v <= lower || v >= upper) continue;
            // value_or(v) lets the first value that passes become both the maximum and the
            // minimum.
            span.max = std::max(span.max.value_or(v), v);
            span.min = std::min(span.min.value_or(v), v);
        }
        return span;
    }
};

// Only these three units are set; rain and light keep the defaults of UnitSettings.
UnitSettings WithUnits(std::uint8_t t, std::uint8_t p, std::uint8_t w) {
    UnitSettings u;
    u.temperatureUnit = t;
    u.pressureUnit = p;
    u.windUnit = w;
    return u;
}

// values holds readings as stored, while min and max are the expected axis ends in the unit of the
// case.
struct AxisCase {
    const char* name;
    GraphType type;
    UnitSettings units;
    std::map<C, std::vector<std::int64_t>> values;
    double min, max;
    const char* title;
};

const std::vector<std::int64_t> kIndoor{200, 225, 250};
// Tenths of hPa, so the data runs from 1005.0 to 1015.0. The expected axis reaches 50 further each
// way, 955 to 1065.
const std::vector<std::int64_t> kPressure{10050, 10100, 10150};
// Zeros are filtered out by the strict lower bound, so a calm gives the same axis as no data: 0 to
// 10 m/s, or 36 km/h.
const std::vector<std::int64_t> kCalm{0, 0, 0};
// Tenths of m/s: 1.2 less 1 gives the lower end 0.2, and 8.0 plus 5 gives the upper end 13.0.
const std::vector<std::int64_t> kBreeze{12, 40, 80};

// Indoor data up to 25.0 °C gives an upper end of 30.0, while the lower end stays at the default
// -7.0 because the other temperatures have no data. In °F these are 86.0 and 19.4. For mmHg the
// ends are cut, not rounded: 1065 hPa is about 798.8 and gives 798. The inHg ends keep their
// fractions.
const AxisCase kAxisCases[] = {
    {"indoor temperature only, C",
     GraphType::Temperature,
     WithUnits(0, 0, 0),
     {{C::InTemp, kIndoor}},
     -7.0,
     30.0,
     " (°C )"},
    {"indoor temperature only, F",
     GraphType::Temperature,
     WithUnits(1, 0, 0),
     {{C::InTemp, kIndoor}},
     19.4,
     86.0,
     " (°F )"},
    {"no temperature data at all",
     GraphType::Temperature,
     WithUnits(0, 0, 0),
     {},
     -7.0,
     9.0,
     " (°C )"},
    {"pressure in hPa",
     GraphType::Pressure,
     WithUnits(0, 0, 0),
     {{C::AbsBaro, kPressure}, {C::RelBaro, kPressure}},
     955.0,
     1065.0,
     " (hpa)"},
    {"pressure in mmHg, whole numbers",
     GraphType::Pressure,
     WithUnits(0, kMmHg, 0),
     {{C::AbsBaro, kPressure}, {C::RelBaro, kPressure}},
     716,
     798,
     " (mmHg)"},
    {"pressure in inHg, unrounded quotients",
     GraphType::Pressure,
     WithUnits(0, kInHg, 0),
     {{C::AbsBaro, kPressure}, {C::RelBaro, kPressure}},
     955.0 / 33.8638,
     1065.0 / 33.8638,
     " (inHg)"},
    {"pressure codes for none stay out",
     GraphType::Pressure,
     WithUnits(0, 0, 0),
     {{C::AbsBaro, {0, 65535, 10050, 10150}}, {C::RelBaro, kPressure}},
     955.0,
     1065.0,
     " (hpa)"},
    {"one pressure without data keeps a usable axis",
     GraphType::Pressure,
     WithUnits(0, 0, 0),
     {{C::AbsBaro, kPressure}},
     900.0,
     1100.0,
     " (hpa)"},
    {"calm: no speed passes the lower bound",
     GraphType::WindSpeed,
     WithUnits(0, 0, 0),
     {{C::WindSpeed, kCalm}, {C::GustSpeed, kCalm}},
     0.0,
     10.0,
     " (m/s)"},
    {"calm in km/h",
     GraphType::WindSpeed,
     WithUnits(0, 0, kKmPerHour),
     {{C::WindSpeed, kCalm}},
     0.0,
     36.0,
     " (km/h)"},
    {"breeze",
     GraphType::WindSpeed,
     WithUnits(0, 0, 0),
     {{C::WindSpeed, kBreeze}, {C::GustSpeed, kBreeze}},
     0.2,
     13.0,
     " (m/s)"},
    {"breeze in knots",
     GraphType::WindSpeed,
     WithUnits(0, 0, kKnots),
     {{C::WindSpeed, kBreeze}, {C::GustSpeed, kBreeze}},
     0.2 * 1.943844,
     13.0 * 1.943844,
     " (knot)"},
    {"beaufort whatever the data",
     GraphType::WindSpeed,
     WithUnits(0, 0, kBeaufort),
     {{C::WindSpeed, kBreeze}},
     0,
     12,
     " (bft)"},
    {"humidity", GraphType::Humidity, WithUnits(0, 0, 0), {}, 1, 99, "(%)"},
    {"UV index", GraphType::Uvi, WithUnits(0, 0, 0), {}, 0, 15, ""},
};

TEST(GraphAxis, LeftAxisRangesAndTitlesFollowTheStoredExtremesAndTheUnits) {
    for (const AxisCase& c : kAxisCases) {
        SCOPED_TRACE(c.name);
        const FakeSpans spans{c.values};
        const LeftAxis axis = LeftAxisFor(c.type, c.units, spans);
        EXPECT_FALSE(axis.autoScale);
        ASSERT_TRUE(axis.hasRange);
        // The tolerance only absorbs floating-point noise from the unit factors; an axis end
        // rounded to a few decimals would still fail.
        EXPECT_NEAR(axis.min, c.min, 1e-9);
        EXPECT_NEAR(axis.max, c.max, 1e-9);
        EXPECT_EQ(axis.title, c.title);
    }
}

TEST(GraphAxis, UvKeepsTheTitleOfThePreviousQuery) {
    // UV's title in the table above is empty, so hasTitle is what tells a caller to leave the
    // present title alone instead of clearing it.
    EXPECT_FALSE(LeftAxisFor(GraphType::Uvi, {}, FakeSpans{}).hasTitle);
}

TEST(GraphAxis, RainAndLightScaleThemselvesWithTheirUnitTitles) {
    UnitSettings u;
    u.rainUnit = kInches;
    u.lightUnit = kFootCandles;
    // The fake holds no values, so these axes must come out right without any stored extremes.
    EXPECT_TRUE(LeftAxisFor(GraphType::Rainfall, u, FakeSpans{}).autoScale);
    EXPECT_EQ(LeftAxisFor(GraphType::Rainfall, u, FakeSpans{}).title, "(in)");
    EXPECT_EQ(LeftAxisFor(GraphType::Solar, u, FakeSpans{}).title, "(fc)");
    u.lightUnit = kWattsPerSquareMetre;
    EXPECT_EQ(LeftAxisFor(GraphType::Solar, u, FakeSpans{}).title, "(w/m2)");
}

TEST(GraphAxis, AFailedRangeQueryUsesTheDefaultsAndIsReported) {
    bool failed = false;
    // The lambda fails for every column. The axis is then the same -7 to 9 as for a table without
    // temperatures, so only the flag tells the two apart.
    const LeftAxis axis = LeftAxisFor(
        GraphType::Temperature, {},
        [](C, std::int64_t, std::int64_t) { return std::optional<ColumnSpan>(); }, &failed);
    EXPECT_TRUE(failed);
    EXPECT_DOUBLE_EQ(axis.max, 9.0);
    EXPECT_DOUBLE_EQ(axis.min, -7.0);
}

// raw is the stored integer and value what the curve shows. An empty value means that the reading
// draws no point, which is different from a point at 0.
struct ValueCase {
    const char* name;
    GraphType type;
    C column;
    std::int64_t raw;
    std::uint8_t temperatureUnit;
    std::optional<double> value;
};

// The heat index is stored in °F: 100 stays 100 there, and in °C (100 - 32) / 1.8 = 37.8 is cut to
// 37. Temperatures and rain are stored in tenths, so 215 gives 21.5 and 99999 gives 9999.9.
const ValueCase kValueCases[] = {
    {"humidity 0 gives no point", GraphType::Humidity, C::InHumi, 0, 0, std::nullopt},
    {"humidity 100 gives no point", GraphType::Humidity, C::OutHumi, 100, 0, std::nullopt},
    {"humidity 55", GraphType::Humidity, C::InHumi, 55, 0, 55},
    {"UV 32767 gives no point", GraphType::Uvi, C::Uvi, 32767, 0, std::nullopt},
    {"UV 98 gives 0", GraphType::Uvi, C::Uvi, 98, 0, 0},
    {"temperature -401", GraphType::Temperature, C::InTemp, -401, 0, std::nullopt},
    {"temperature 215", GraphType::Temperature, C::OutTemp, 215, 0, 21.5},
    {"heat index in F", GraphType::Temperature, C::HeatIndex, 100, 1, 100},
    {"heat index in C, truncated", GraphType::Temperature, C::HeatIndex, 100, 0, 37},
    {"heat index 255", GraphType::Temperature, C::HeatIndex, 255, 0, std::nullopt},
    {"pressure stored as -1", GraphType::Pressure, C::AbsBaro, -1, 0, std::nullopt},
    {"wind 501", GraphType::WindSpeed, C::WindSpeed, 501, 0, std::nullopt},
    {"rain 99999", GraphType::Rainfall, C::YearRain, 99999, 0, 9999.9},
    {"rain stored as -1", GraphType::Rainfall, C::DayRain, -1, 0, std::nullopt},
};

TEST(GraphValues, EachStoredReadingPlotsInTheUsersUnitOrGivesNoPoint) {
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.name);
        HistoryUnits units;
        units.units.temperatureUnit = c.temperatureUnit;
        const auto v = GraphValue(c.type, c.column, c.raw, units);
        // Both must agree on having a value before either is read below.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            // The tolerance is relative above 1 and absolute below, so an expected 0 still has
            // some room. At 37 it is 0.037, tight enough to refuse an uncut 37.8.
            EXPECT_NEAR(*v, *c.value, 1e-3 * std::max(1.0, std::abs(*c.value)));
        }
    }
}

struct ConsoleTimeCase {
    const char* text;
    std::optional<ConsoleMinutes> minutes;
};

// Minutes count from 1970-01-01 00:00 with no time zone, so epoch seconds in UTC divided by 60
// give the expected number. The minute before is -1, a valid result, so failure needs the empty
// optional. February 29 exists in 2000 but not in 2025.
const ConsoleTimeCase kConsoleTimes[] = {
    {"1970-01-01 00:00", 0},
    {"2015-10-14 01:48", 1444787280 / 60},
    {"2000-02-29 23:59", 951868740 / 60},
    {"2024-03-31 02:30", 28530870},  // a spring-forward minute in Europe
    {"2025-10-26 02:30", 29357430},  // a fall-back minute in Europe
    {"1969-12-31 23:59", -1},
    {"2025-02-30 00:00", std::nullopt},
    {"2025-02-29 00:00", std::nullopt},
    {"2025-04-31 00:00", std::nullopt},
    {"2015-13-14 01:48", std::nullopt},
    {"2015-10-14 24:00", std::nullopt},
    {"2015-10-14", std::nullopt},
};

TEST(ConsoleTime, TimeTextsReadAsCalendarMinutesAndImpossibleDatesAreRefused) {
    for (const ConsoleTimeCase& c : kConsoleTimes) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConsoleMinutesOf(c.text), c.minutes);
        if (c.minutes) {
            // The number must also turn back into the same text, which shows that no two of these
            // texts share a minute.
            EXPECT_EQ(ConsoleTimeText(*c.minutes), c.text);
        }
    }
}

// ---- The graph as it was computed before it became one pass: the oracle. ----

struct OldGraph {
    // Stays false when the count finds no rows; the other members then keep their defaults. Each
    // point is a pair of milliseconds and value.
    bool plotted = false;
    LeftAxis leftAxis;
    std::array<bool, kGraphSeriesCount> active{};
    std::array<std::vector<std::pair<double, double>>, kGraphSeriesCount> points;
};

// The text must be a valid time, since the result is read without a check. OldQueryGraph tests
// each row's time first; the range's ends have to be valid already.
double OldMilliseconds(std::string_view t) {
    return static_cast<double>(*ConsoleMinutesOf(t)) * 60000.0;
}

// Keeps at most four points for each pixel column: the first, the lowest, the highest and the
// last. Values 5, 9, 1, 4, 3 in one column leave 5, 9, 1, 3, so the line still enters, peaks, dips
// and leaves as the full data does. x must ascend, because a column that is left is never
// reopened.
void OldDecimate(const std::vector<double>& x, const std::vector<float>& y, double x0, double x1,
                 int columns, std::vector<std::pair<double, double>>& out) {
    out.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    if (columns < 1) columns = 1;
    // For a range of a single minute x1 equals x0; a scale of 0 avoids the division and puts every
    // row into column 0.
    const double scale = x1 > x0 ? columns / (x1 - x0) : 0.0;
    // -1 means that no column has begun, so a series made of gaps alone flushes nothing.
    int current = -1;
    std::size_t first = 0, last = 0, low = 0, high = 0;
    const auto flush = [&] {
        std::array<std::size_t, 4> keep{first, low, high, last};
        // Sorting the indexes puts the points back in time order and brings equal ones together. A
        // column with a single row has the same index four times and gives one point.
        std::sort(keep.begin(), keep.end());
        for (std::size_t k = 0; k < keep.size(); ++k) {
            if (k > 0 && keep[k] == keep[k - 1]) continue;
            out.emplace_back(x[keep[k]], static_cast<double>(y[keep[k]]));
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const float v = y[i];
        // Gaps are dropped before they can open a column or become its first or last point.
        if (std::isnan(v)) continue;
        const double position = (x[i] - x0) * scale;
        // A row exactly at x1 has position == columns, one past the end, so it joins the last
        // column: with 900 columns, position 900 goes into column 899.
        const int column = position <= 0         ? 0
                           : position >= columns ? columns - 1
                                                 : static_cast<int>(position);
        if (column != current) {
            if (current >= 0) flush();
            current = column;
            first = last = low = high = i;
            continue;
        }
        last = i;
        // Strict comparisons keep the earliest of several equal extremes, so the points kept do
        // not depend on later repeats.
        if (v < y[low]) low = i;
        if (v > y[high]) high = i;
    }
    // The loop flushes a column only when the next one begins, so the last is still open here.
    if (current >= 0) flush();
}

// MAX1/Min1 of `column` over start < TIME <= end and lower < value < upper (all strict
// but the end), as the old graph asked for each axis column.
std::optional<ColumnSpan> OldColumnRange(sql::Connection& c, C column, const TimeRange& range,
                                         std::string_view deviceId, std::int64_t lower,
                                         std::int64_t upper) {
    // A column name cannot be bound as a parameter, so it is joined into the text; it comes from
    // the enum, and the values are bound.
    const std::string name(ColumnName(column));
    auto statement = c.Prepare("SELECT max(" + name + "), min(" + name +
                               ") FROM Records WHERE TIME > ?1 AND TIME <= ?2 AND " + name +
                               " > ?3 AND " + name + " < ?4 AND IP = ?5");
    if (!statement || !statement->BindAll({std::string_view(range.start),
                                           std::string_view(range.end), lower, upper, deviceId}))
        return std::nullopt;
    if (statement->Step() != sql::StepResult::Row) return std::nullopt;
    ColumnSpan span;
    // Over no matching rows, max and min still give one row, of NULLs. The span then stays empty,
    // while an empty optional is kept for a query that failed.
    if (statement->TypeOf(0) != sql::ColumnType::Null) span.max = statement->ColumnInt(0);
    if (statement->TypeOf(1) != sql::ColumnType::Null) span.min = statement->ColumnInt(1);
    return span;
}

// A count, one max/min query per axis column, then the select into arrays of every row,
// then the decimation of those arrays.
OldGraph OldQueryGraph(RecordsQuery& query, const std::filesystem::path& database,
                       const GraphRequest& r) {
    OldGraph g;
    // A failed count and a count of 0 both end here without a graph, so nothing below runs on an
    // empty range.
    const auto count = query.CountRecords(r.range, r.deviceId);
    if (!count || *count < 1) return g;
    g.plotted = true;
    sql::Connection spans;
    if (!spans.Open(database, sql::OpenMode::ReadOnly)) return g;
    // LeftAxisFor chooses the columns and bounds; each call of the lambda runs one max/min query
    // for this range and device.
    g.leftAxis = LeftAxisFor(r.type, r.units.units, [&](C c, std::int64_t lo, std::int64_t hi) {
        return OldColumnRange(spans, c, r.range, r.deviceId, lo, hi);
    });
    const GraphTypeTraits& info = GraphTypeInfo(r.type);
    std::vector<double> x;
    std::array<std::vector<float>, kGraphSeriesCount> y;
    (void)query.ForEachRecord(
        r.range, r.deviceId,
        [&](const StoredRow& row) {
            // A row with an unreadable time is left out before anything is pushed, so x and each y
            // keep the same length and row i stays at index i.
            if (!ConsoleMinutesOf(row.time)) return true;
            x.push_back(OldMilliseconds(row.time));
            for (int s = 0; s < info.seriesCount; ++s) {
                const C column = info.series[s].column;
                const auto v = GraphValue(r.type, column, row[column], r.units);
                // A missing reading still takes a place, as NAN, for the same reason; OldDecimate
                // skips it later. The cast to float also fixes the precision of the values
                // compared.
                y[s].push_back(v ? static_cast<float>(*v) : NAN);
            }
            return true;
        },
        *count);
    for (int s = 0; s < kGraphSeriesCount; ++s) {
        g.active[s] = s < info.seriesCount;
        if (g.active[s])
            OldDecimate(x, y[s], OldMilliseconds(r.range.start), OldMilliseconds(r.range.end),
                        r.columns, g.points[s]);
    }
    return g;
}

// One open query serves both the old and the new computation, so they read the same database.
class GraphQueryTest : public RecordsDatabaseTest {
  protected:
    void SetUp() override {
        RecordsDatabaseTest::SetUp();
        ASSERT_TRUE(query.Open(path));
    }
    // Three days of minutes around a European fall-back night, with the console's codes
    // for missing readings, spikes, repeated values and two rows in some minutes.
    void FillThreeDays() {
        // 4320 rows, one a minute. The remainders use different divisors, so gaps fall at
        // different minutes in different columns: IN_TEMP is missing at each 97th row, ABS_BARO at
        // each 61st. DEW_POINT runs through -401, -400 and -399, across the edge between missing
        // and valid.
        Raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4319) "
            "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
            "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
            "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) SELECT 'AA:BB', "
            "strftime('%Y-%m-%d %H:%M', '2025-10-25 00:00', '+' || i || ' minutes'), "
            "CASE WHEN i % 97 = 0 THEN 32767 ELSE 150 + i % 41 END, i % 101, "
            "CASE WHEN i % 500 = 7 THEN 590 ELSE -60 + (i * 7) % 90 END, 50, "
            "CASE WHEN i % 89 = 0 THEN 65535 ELSE (i * 13) % 120 END, (i * 17) % 501, "
            "-401 + i % 3, 20 + i % 5, i % 400, "
            "CASE WHEN i % 61 = 0 THEN -1 ELSE 9900 + i % 200 END, 10000 + (i * 3) % 300, "
            "i % 7, i % 300, i % 900, i % 2000, i % 100001, (i * 37) % 3000002, 70 + i % 140, "
            "CASE WHEN i % 11 = 0 THEN 32767 ELSE i % 200 END FROM n");
        // The minute 02:30 already holds a generated row, so the device now has three there. 599
        // and -399 stand far outside the generated values and must come through as extremes.
        Raw("INSERT INTO Records (IP, TIME, IN_TEMP, OUT_TEMP) VALUES "
            "('AA:BB', '2025-10-26 02:30', 599, -399), ('AA:BB', '2025-10-26 02:30', 151, 10)");
        // Another device's row in the same minute must not show up in the results for AA:BB.
        Raw("INSERT INTO Records (IP, TIME, IN_TEMP) VALUES ('CC:DD', '2025-10-26 02:30', 300)");
    }
    RecordsQuery query;
};

struct GraphCase {
    const char* name;
    GraphType type;
    const char* start;
    const char* end;
    int columns;
    UnitSettings units;
};

// Widths run from 37 columns, where many rows share each one, to two hours on 900 columns, where
// there are fewer rows than columns. Equal start and end test the zero width, the wider range
// tests columns without data, and the November range has no rows.
const GraphCase kGraphCases[] = {
    {"temperatures over three days",
     GraphType::Temperature,
     "2025-10-25 00:00",
     "2025-10-27 23:59",
     900,
     {}},
    {"temperatures in °F over the fall-back night", GraphType::Temperature, "2025-10-26 01:00",
     "2025-10-26 04:00", 640, WithUnits(kFahrenheit, 0, 0)},
    {"humidity on a narrow plot",
     GraphType::Humidity,
     "2025-10-25 00:00",
     "2025-10-27 23:59",
     37,
     {}},
    {"pressure in inHg", GraphType::Pressure, "2025-10-25 06:00", "2025-10-26 18:00", 500,
     WithUnits(0, kInHg, 0)},
    {"pressure in mmHg", GraphType::Pressure, "2025-10-25 06:00", "2025-10-26 18:00", 500,
     WithUnits(0, kMmHg, 0)},
    {"wind in km/h", GraphType::WindSpeed, "2025-10-25 00:00", "2025-10-27 23:59", 900,
     WithUnits(0, 0, kKmPerHour)},
    {"wind in bft", GraphType::WindSpeed, "2025-10-25 00:00", "2025-10-25 02:00", 900,
     WithUnits(0, 0, kBeaufort)},
    {"rain", GraphType::Rainfall, "2025-10-25 00:00", "2025-10-27 23:59", 1200, {}},
    {"solar", GraphType::Solar, "2025-10-26 00:00", "2025-10-26 23:59", 300, {}},
    {"UVI", GraphType::Uvi, "2025-10-25 00:00", "2025-10-27 23:59", 900, {}},
    {"one minute holding two rows",
     GraphType::Temperature,
     "2025-10-26 02:30",
     "2025-10-26 02:30",
     900,
     {}},
    {"a range wider than the data",
     GraphType::Temperature,
     "2025-10-20 00:00",
     "2025-11-02 00:00",
     700,
     {}},
    {"a range without rows",
     GraphType::Temperature,
     "2025-11-20 00:00",
     "2025-11-21 00:00",
     900,
     {}},
};

TEST_F(GraphQueryTest, OnePassGivesTheAxisAndPointsOfTheCountMaxMinSelectAndDecimation) {
    FillThreeDays();
    for (const GraphCase& c : kGraphCases) {
        SCOPED_TRACE(c.name);
        const GraphRequest request{c.type, {c.start, c.end}, "AA:BB", {c.units, 126.7f}, c.columns};
        const OldGraph old = OldQueryGraph(query, path, request);
        GraphSeries series;
        // A marker value: if the query finds no rows, it must still be there afterwards, because a
        // graph already shown stays as it was.
        series.rows = 12345;
        const GraphQuery result = QueryGraphSeries(query, request, series);
        // Both must agree on whether there is a graph before their contents are compared.
        ASSERT_EQ(result == GraphQuery::Plotted, old.plotted);
        if (!old.plotted) {
            EXPECT_EQ(result, GraphQuery::NoRows);
            EXPECT_EQ(series.rows, 12345u) << "a range without rows changed the series";
            continue;
        }
        EXPECT_EQ(series.leftAxis.autoScale, old.leftAxis.autoScale);
        EXPECT_EQ(series.leftAxis.hasRange, old.leftAxis.hasRange);
        // Exact equality is meant: both axes have to come from the same extremes and the same
        // arithmetic, so no tolerance is needed.
        EXPECT_EQ(series.leftAxis.min, old.leftAxis.min);
        EXPECT_EQ(series.leftAxis.max, old.leftAxis.max);
        EXPECT_EQ(series.leftAxis.hasTitle, old.leftAxis.hasTitle);
        EXPECT_EQ(series.leftAxis.title, old.leftAxis.title);
        EXPECT_EQ(series.active, old.active);
        for (int s = 0; s < kGraphSeriesCount; ++s) {
            // The size is asserted first, so the loop below cannot run past the end of the shorter
            // vector.
            ASSERT_EQ(series.points[s].size(), old.points[s].size()) << "series " << s;
            EXPECT_LE(series.points[s].size(), 4u * static_cast<std::size_t>(c.columns));
            for (std::size_t i = 0; i < old.points[s].size(); ++i) {
                // The new points hold whole minutes and the old ones milliseconds. Whole numbers
                // of this size are exact in a double, so the product can be compared without a
                // tolerance.
                ASSERT_EQ(static_cast<double>(series.points[s][i].minute) * 60000.0,
                          old.points[s][i].first)
                    << "series " << s << " point " << i;
                ASSERT_EQ(series.points[s][i].value, old.points[s][i].second)
                    << "series " << s << " point " << i;
            }
        }
    }
}

TEST_F(GraphQueryTest, ARowAtTheStartMinuteIsPlottedButTakesNoPartInTheAxis) {
    // The first row sits on the start minute with the highest temperature, 500. The value 32767
    // and the heat index 0 keep the other curves without points.
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP, OUT_TEMP, WIND_CHILL, DEW_POINT, HEAT_INDEX) "
        "VALUES "
        "('AA:BB', '2020-01-01 00:00', 500, 32767, 32767, 32767, 0), "
        "('AA:BB', '2020-01-01 00:01', 200, 32767, 32767, 32767, 0), "
        "('AA:BB', '2020-01-01 00:02', 250, 32767, 32767, 32767, 0)");
    GraphSeries series;
    ASSERT_EQ(
        QueryGraphSeries(
            query,
            {GraphType::Temperature, {"2020-01-01 00:00", "2020-01-01 00:02"}, "AA:BB", {}, 900},
            series),
        GraphQuery::Plotted);
    EXPECT_EQ(series.rows, 3u);
    ASSERT_EQ(series.points[0].size(), 3u);
    EXPECT_FLOAT_EQ(series.points[0][0].value, 50.0f);
    EXPECT_TRUE(series.points[4].empty());        // heat index 0 gives no point
    // The axis leaves out the start minute and counts the end minute: 250 is 25.0, plus 5 gives
    // 30.0. Had 500 counted, the upper end would lie above 50.
    EXPECT_DOUBLE_EQ(series.leftAxis.max, 30.0);  // from 250, not 500
    EXPECT_DOUBLE_EQ(series.leftAxis.min, -7.0);
    EXPECT_EQ(series.points[0][1].minute - series.points[0][0].minute, 1);
}

TEST_F(GraphQueryTest, AStoredNullTextOrRealIsAGapInTheCurveNotAZero) {
    // Only the first and last rows hold integers in both columns. Between them come a NULL, a text
    // and a real; 215.7 counts as a gap too, neither rounded nor cut to 215.
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP, ABS_BARO) VALUES "
        "('AA:BB', '2020-01-01 00:00', 200, 10100), ('AA:BB', '2020-01-01 00:01', NULL, NULL), "
        "('AA:BB', '2020-01-01 00:02', 'abc', 'abc'), ('AA:BB', '2020-01-01 00:03', 215.7, "
        "10132.5), ('AA:BB', '2020-01-01 00:04', 210, 10120)");
    for (const GraphType type : {GraphType::Temperature, GraphType::Pressure}) {
        GraphSeries series;
        ASSERT_EQ(
            QueryGraphSeries(
                query, {type, {"2020-01-01 00:00", "2020-01-01 00:04"}, "AA:BB", {}, 900}, series),
            GraphQuery::Plotted);
        std::vector<ConsoleMinutes> minutes;
        for (const GraphPoint& p : series.points[0]) minutes.push_back(p.minute - series.start);
        // Offsets from the start of the range: of the minutes 0 to 4 only the two integer rows are
        // drawn.
        EXPECT_EQ(minutes, (std::vector<ConsoleMinutes>{0, 4}));
    }
}

TEST_F(GraphQueryTest, AFailingSelectIsAFailureNotAnEmptyChart) {
    // Without the table the select cannot be prepared. The caller must see Failed and not NoRows,
    // or an error would look like a time without data.
    Raw("DROP TABLE Records");
    GraphSeries series;
    EXPECT_EQ(
        QueryGraphSeries(
            query,
            {GraphType::Temperature, {"2020-01-01 00:00", "2020-01-02 00:00"}, "AA:BB", {}, 900},
            series),
        GraphQuery::Failed);
    EXPECT_FALSE(query.LastError().empty());
}

// The graph and the browser's rows of console time under the PC's time zones: every
// result equals the one under UTC, daylight-saving nights included.
class TimeZoneScope {
  public:
    explicit TimeZoneScope(const char* zone) {
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // has run.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // The zone is put back even when a check leaves the block early, and tzset makes the C library
    // read it again. TZ belongs to the whole process, so later tests depend on this.
    ~TimeZoneScope() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    // Empty means that TZ was not set at all; the destructor then removes it, since an empty TZ is
    // not the same as none.
    std::optional<std::string> old_;
};

struct ZoneRange {
    const char* start;
    const char* end;
};

// Each range touches a clock change of one of the zones below. On 2024-03-31 Berlin has no 02:30,
// so a detour through local time would shift or lose that minute, though the console's own clock
// recorded it.
const ZoneRange kZoneRanges[] = {
    {"2024-03-31 01:00", "2024-03-31 02:30"},  // Europe springs forward at 02:00
    {"2024-03-31 02:30", "2024-03-31 03:30"},
    {"2024-03-31 02:10", "2024-03-31 02:50"},
    {"2025-10-26 01:00", "2025-10-26 04:00"},  // Europe falls back at 03:00
    {"2025-03-30 01:30", "2025-03-30 03:30"},
    {"2024-03-10 01:30", "2024-03-10 03:30"},  // New York springs forward
    {"2024-04-07 01:30", "2024-04-07 03:30"},  // Sydney falls back
    {"2024-09-29 02:30", "2024-09-29 04:00"},  // Chatham springs forward at 02:45
};

struct ZoneResult {
    // Two entries for each range: the graph's row count at the even index, then the number of list
    // rows at the odd one.
    std::vector<std::uint32_t> rows;
    std::vector<std::vector<ConsoleMinutes>> minutes;
    // Has no entry for a range without list rows, so its indexes need not follow those of the
    // ranges.
    std::vector<std::string> firstAndLastTimes;
    bool operator==(const ZoneResult&) const = default;
};

TEST_F(GraphQueryTest, RangesAndGraphsOfConsoleTimeAreTheSameInEveryTimeZone) {
    // One row a minute from an hour before each range to an hour after it.
    std::set<ConsoleMinutes> minutes;
    // The first three ranges overlap once widened by an hour; the set keeps each minute once, so
    // the counts checked below stay at one row a minute.
    for (const ZoneRange& r : kZoneRanges)
        for (ConsoleMinutes m = *ConsoleMinutesOf(r.start) - 60; m <= *ConsoleMinutesOf(r.end) + 60;
             ++m)
            minutes.insert(m);
    std::string insert = "INSERT INTO Records (IP, TIME, IN_TEMP) VALUES ";
    for (const ConsoleMinutes m : minutes)
        insert += "('AA:BB', '" + ConsoleTimeText(m) + "', " + std::to_string(200 + m % 50) + "),";
    // Each row was added with a comma after it, and SQL allows none after the last.
    insert.pop_back();
    Raw(insert);
    const auto run = [&] {
        ZoneResult result;
        for (const ZoneRange& r : kZoneRanges) {
            GraphSeries series;
            const GraphQuery q = QueryGraphSeries(
                query, {GraphType::Temperature, {r.start, r.end}, "AA:BB", {}, 640}, series);
            // The count is taken only from a plotted graph; any other result counts as 0 and shows
            // up as a difference.
            result.rows.push_back(q == GraphQuery::Plotted ? series.rows : 0);
            std::vector<ConsoleMinutes> drawn;
            for (const GraphPoint& p : series.points[0]) drawn.push_back(p.minute);
            result.minutes.push_back(std::move(drawn));
            std::vector<HistoryListRow> rows;
            EXPECT_TRUE(LoadHistoryRows(query, {r.start, r.end}, "AA:BB", {}, rows));
            result.rows.push_back(static_cast<std::uint32_t>(rows.size()));
            if (!rows.empty()) {
                // The string is built from a bare pointer, so the cell's text has to end in a zero
                // byte. It is copied before the temporary cell goes away at the end of the
                // statement.
                result.firstAndLastTimes.push_back(HistoryCellText(rows.front(), 1).view().data());
                result.firstAndLastTimes.push_back(HistoryCellText(rows.back(), 1).view().data());
            }
        }
        return result;
    };
    ZoneResult utc;
    {
        // The block ends before the loop below, so the old zone is restored before the first of
        // the others is set.
        TimeZoneScope zone("UTC");
        utc = run();
    }
    // One row a minute: both end minutes count.
    EXPECT_EQ(utc.rows[0], 91u);
    // Index 2 is the graph of the second range: 02:30 to 03:30 is 60 minutes apart and gives 61
    // rows with both ends counted.
    EXPECT_EQ(utc.rows[2], 61u);
    // Index 4 is the graph of the third range, 02:10 to 02:50: 40 minutes apart, so 41 rows.
    EXPECT_EQ(utc.rows[4], 41u);
    for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Sydney",
                             "Pacific/Chatham", "Asia/Kolkata"}) {
        SCOPED_TRACE(name);
        TimeZoneScope zone(name);
        // The counts are checked as numbers only under UTC; here equality of the whole result
        // carries that over, down to each drawn minute and the first and last time texts.
        EXPECT_TRUE(run() == utc);
    }
}

}  // namespace
}  // namespace calvessa::testing
