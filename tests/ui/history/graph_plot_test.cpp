// The graph's time axis carries console time: under any time zone of the PC, a
// daylight-saving night's range is labelled and plotted as it is under UTC, every hour
// once and in order.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "history/ui/chart_adapter.h"
#include "history/ui/graph_plot.h"

namespace calvessa::testing {
namespace {

// Feeds hand-made series straight to ShowGraph, with no dialog or database, and repeats this for
// each case under six time zones. The expected labels and positions do not depend on the zone, so
// a conversion to the PC's local time anywhere on the way would shift or repeat an hour and fail.
// The process's TZ is saved before the loop and put back after it.
struct AxisCase {
    const char* start;
    const char* end;
    // Start, end and the three quarter points between: 01:00 to 04:00 is 180 minutes, so the
    // labels stand 45 minutes apart.
    std::array<const char*, 5> labels;
};

const AxisCase kAxisCases[] = {
    {"2025-10-26 01:00",
     "2025-10-26 04:00",  // Europe falls back at 03:00
     {"2025-10-26 01:00:00", "2025-10-26 01:45:00", "2025-10-26 02:30:00", "2025-10-26 03:15:00",
      "2025-10-26 04:00:00"}},
    {"2025-03-30 01:00",
     "2025-03-30 03:00",  // Europe springs forward at 02:00
     {"2025-03-30 01:00:00", "2025-03-30 01:30:00", "2025-03-30 02:00:00", "2025-03-30 02:30:00",
      "2025-03-30 03:00:00"}},
    {"2024-04-07 02:00",
     "2024-04-07 04:00",  // Sydney falls back at 03:00
     {"2024-04-07 02:00:00", "2024-04-07 02:30:00", "2024-04-07 03:00:00", "2024-04-07 03:30:00",
      "2024-04-07 04:00:00"}},
};

TEST(GraphPlot, ADaylightSavingNightIsLabelledAndPlottedInConsoleTimeInEveryTimeZone) {
    // Copied into a string because setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was not set, which differs from an empty value.
    const std::optional<std::string> saved =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Sydney",
                             "Pacific/Chatham", "Asia/Kolkata"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        for (const AxisCase& c : kAxisCases) {
            SCOPED_TRACE(std::string(zone) + " " + c.start);
            // Declared before the chart, so it is destroyed after it.
            QWidget host;
            CTchart1 chart(&host);
            GraphSeries series;
            series.type = GraphType::Humidity;
            // Start and end are counts of console minutes, dereferenced at once, so the table's
            // texts have to parse.
            series.start = *ConsoleMinutesOf(c.start);
            series.end = *ConsoleMinutesOf(c.end);
            series.active = {true, false, false, false, false};
            // One point every half hour with the end included: three hours give 7 points.
            for (ConsoleMinutes m = series.start; m <= series.end; m += 30)
                series.points[0].push_back({m, 50});
            ShowGraph(chart, series);
            QStringList expected;
            for (const char* label : c.labels) expected << QString::fromLatin1(label);
            EXPECT_EQ(chart.BottomLabels(), expected);
            const auto* line = qobject_cast<QLineSeries*>(chart.view()->chart()->series().at(0));
            ASSERT_NE(line, nullptr);
            ASSERT_EQ(line->count(), static_cast<int>(series.points[0].size()));
            // An x value is the console minute times 60000, in milliseconds. Neighbours are
            // therefore 1800000 apart even across the clock change.
            for (int i = 0; i < line->count(); ++i)
                EXPECT_EQ(line->at(i).x(), static_cast<double>(series.start + 30 * i) * 60000.0);
        }
    }
    // A variable that was not set before is removed again, not left empty.
    if (saved)
        ::setenv("TZ", saved->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace calvessa::testing
