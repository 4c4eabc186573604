// The graph's axis ranges, its plotted values and the decimation to the plot's width.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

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
        if (it == values.end()) return span;
        for (std::int64_t v : it->second) {
            if (v <= lower || v >= upper) continue;
            span.max = std::max(span.max.value_or(v), v);
            span.min = std::min(span.min.value_or(v), v);
        }
        return span;
    }
};

UnitSettings WithUnits(std::uint8_t t, std::uint8_t p, std::uint8_t w) {
    UnitSettings u;
    u.temperatureUnit = t;
    u.pressureUnit = p;
    u.windUnit = w;
    return u;
}

struct AxisCase {
    const char* name;
    GraphType type;
    UnitSettings units;
    std::map<C, std::vector<std::int64_t>> values;
    double min, max;
    const char* title;
};

const std::vector<std::int64_t> kIndoor{200, 225, 250};
const std::vector<std::int64_t> kPressure{10050, 10100, 10150};
const std::vector<std::int64_t> kCalm{0, 0, 0};
const std::vector<std::int64_t> kBreeze{12, 40, 80};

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
        EXPECT_NEAR(axis.min, c.min, 1e-9);
        EXPECT_NEAR(axis.max, c.max, 1e-9);
        EXPECT_EQ(axis.title, c.title);
    }
}

TEST(GraphAxis, UvKeepsTheTitleOfThePreviousQuery) {
    EXPECT_FALSE(LeftAxisFor(GraphType::Uvi, {}, FakeSpans{}).hasTitle);
}

TEST(GraphAxis, RainAndLightScaleThemselvesWithTheirUnitTitles) {
    UnitSettings u;
    u.rainUnit = kInches;
    u.lightUnit = kFootCandles;
    EXPECT_TRUE(LeftAxisFor(GraphType::Rainfall, u, FakeSpans{}).autoScale);
    EXPECT_EQ(LeftAxisFor(GraphType::Rainfall, u, FakeSpans{}).title, "(in)");
    EXPECT_EQ(LeftAxisFor(GraphType::Solar, u, FakeSpans{}).title, "(fc)");
    u.lightUnit = kWattsPerSquareMetre;
    EXPECT_EQ(LeftAxisFor(GraphType::Solar, u, FakeSpans{}).title, "(w/m2)");
}

TEST(GraphAxis, AFailedRangeQueryUsesTheDefaultsAndIsReported) {
    bool failed = false;
    const LeftAxis axis = LeftAxisFor(
        GraphType::Temperature, {},
        [](C, std::int64_t, std::int64_t) { return std::optional<ColumnSpan>(); }, &failed);
    EXPECT_TRUE(failed);
    EXPECT_DOUBLE_EQ(axis.max, 9.0);
    EXPECT_DOUBLE_EQ(axis.min, -7.0);
}

struct ValueCase {
    const char* name;
    GraphType type;
    C column;
    std::int64_t raw;
    std::uint8_t temperatureUnit;
    std::optional<double> value;
};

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
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_NEAR(*v, *c.value, 1e-3 * std::max(1.0, std::abs(*c.value)));
        }
    }
}

TEST(GraphTime, TimeTextsReadAsCalendarMinutes) {
    EXPECT_EQ(NaiveSecondsOf("1970-01-01 00:00"), 0);
    EXPECT_EQ(NaiveSecondsOf("2015-10-14 01:48"), 1444787280);
    EXPECT_EQ(NaiveSecondsOf("2000-02-29 23:59"), 951868740);
    EXPECT_FALSE(NaiveSecondsOf("2015-13-14 01:48"));
    EXPECT_FALSE(NaiveSecondsOf("2015-10-14"));
}

TEST(GraphTime, LocalTimeMatchesTheSystemsCalendarInUtc) {
    LocalTimeReader reader;
    // The tests run with the time zone of the machine; the offset must be a whole number
    // of quarter hours whatever it is.
    const auto ms = reader.MillisecondsOf("2015-10-14 01:48");
    ASSERT_TRUE(ms);
    const double offset = *ms / 1000 - 1444787280.0;
    EXPECT_EQ(std::fmod(offset, 900.0), 0.0);
}

// For every pixel column: the decimated points hold the column's lowest and highest
// value and its first and last point.
void ExpectSameColumnsExtremes(const std::vector<double>& x, const std::vector<float>& y, double x0,
                               double x1, int columns) {
    std::vector<PlotPoint> out;
    Decimate(x, y, x0, x1, columns, out);
    ASSERT_LE(out.size(), static_cast<std::size_t>(4 * columns));
    struct Column {
        double lo = INFINITY, hi = -INFINITY, firstX = INFINITY, lastX = -INFINITY;
    };
    // The pixel column of an X, computed as the plot maps it.
    const double scale = columns / (x1 - x0);
    const auto columnOf = [&](double xi) {
        return std::clamp(static_cast<int>((xi - x0) * scale), 0, columns - 1);
    };
    std::map<int, Column> full, kept;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::isnan(y[i])) continue;
        Column& c = full[columnOf(x[i])];
        c.lo = std::min(c.lo, double(y[i]));
        c.hi = std::max(c.hi, double(y[i]));
        c.firstX = std::min(c.firstX, x[i]);
        c.lastX = std::max(c.lastX, x[i]);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0) {
            ASSERT_LT(out[i - 1].x, out[i].x) << "points out of X order";
        }
        Column& c = kept[columnOf(out[i].x)];
        c.lo = std::min(c.lo, out[i].y);
        c.hi = std::max(c.hi, out[i].y);
        c.firstX = std::min(c.firstX, out[i].x);
        c.lastX = std::max(c.lastX, out[i].x);
    }
    ASSERT_EQ(full.size(), kept.size());
    for (const auto& [column, c] : full) {
        const Column& k = kept[column];
        EXPECT_EQ(k.lo, c.lo) << "column " << column;
        EXPECT_EQ(k.hi, c.hi) << "column " << column;
        EXPECT_EQ(k.firstX, c.firstX) << "column " << column;
        EXPECT_EQ(k.lastX, c.lastX) << "column " << column;
    }
}

TEST(GraphDecimation, KeepsEveryColumnsMinimumMaximumAndEnds) {
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 1);
    std::vector<double> x;
    std::vector<float> y;
    for (int i = 0; i < 100000; ++i) {
        x.push_back(i * 60000.0);
        float v = 10 * std::sin(i / 5000.0f) + noise(random);
        if (i % 7919 == 0) v += 40;  // lone spikes
        if (i % 13 == 0) v = NAN;    // rows without a value
        y.push_back(v);
    }
    ExpectSameColumnsExtremes(x, y, x.front(), x.back(), 900);
    ExpectSameColumnsExtremes(x, y, x.front(), x.back(), 37);
    ExpectSameColumnsExtremes(x, y, x.front() - 1e9, x.back() + 1e9, 500);  // a wider axis
}

TEST(GraphDecimation, FewerPointsThanColumnsPassUnchanged) {
    const std::vector<double> x{0, 10, 20};
    const std::vector<float> y{1, NAN, 3};
    std::vector<PlotPoint> out;
    Decimate(x, y, 0, 20, 900, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].y, 1);
    EXPECT_EQ(out[1].y, 3);
}

class GraphQueryTest : public RecordsDatabaseTest {
  protected:
    void SetUp() override {
        RecordsDatabaseTest::SetUp();
        ASSERT_TRUE(query.Open(path));
    }
    RecordsQuery query;
};

TEST_F(GraphQueryTest, ARangeWithoutRowsLeavesTheChartDataAlone) {
    GraphData data;
    data.x = {1, 2};
    const auto result =
        QueryGraph(query, GraphType::Temperature, {"2020", "2021"}, "AA:BB", {}, data);
    EXPECT_EQ(result.status, GraphQuery::NoRows);
    EXPECT_EQ(data.x.size(), 2u);
}

TEST_F(GraphQueryTest, ARowAtTheStartMinuteIsPlottedButTakesNoPartInTheAxis) {
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP, OUT_TEMP, WIND_CHILL, DEW_POINT, HEAT_INDEX) "
        "VALUES "
        "('AA:BB', '2020-01-01 00:00', 500, 32767, 32767, 32767, 0), "
        "('AA:BB', '2020-01-01 00:01', 200, 32767, 32767, 32767, 0), "
        "('AA:BB', '2020-01-01 00:02', 250, 32767, 32767, 32767, 0)");
    GraphData data;
    const auto result = QueryGraph(query, GraphType::Temperature,
                                   {"2020-01-01 00:00", "2020-01-01 00:02"}, "AA:BB", {}, data);
    ASSERT_EQ(result.status, GraphQuery::Plotted);
    ASSERT_EQ(data.x.size(), 3u);
    EXPECT_FLOAT_EQ(data.y[0][0], 50.0f);
    EXPECT_TRUE(std::isnan(data.y[4][0]));      // heat index 0 gives no point
    EXPECT_DOUBLE_EQ(data.leftAxis.max, 30.0);  // from 250, not 500
    EXPECT_DOUBLE_EQ(data.leftAxis.min, -7.0);
    EXPECT_EQ(data.x[1] - data.x[0], 60000.0);
}

}  // namespace
}  // namespace calvessa::testing
