// The graph's chart in detail: its axes' labels, its legend, its title line and the room
// the dialog keeps for it.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <cmath>

#include "history/ui/axis_steps.h"
#include "history/ui/chart_adapter.h"
#include "history/ui/graph_dialog.h"
#include "history_ui_fixture.h"

namespace calvessa::testing {
namespace {

// Checks the chart at two levels. The fixture's tests open the graph dialog, mostly let OnUpdate
// query stored rows, and then read Qt's own axes, legend and scene through the chart adapter, so
// they see what is really drawn. The parameterized tests further down call TimeTicks directly,
// with neither dialog nor database, and compare its ticks as text.
class GraphChartTest : public HistoryUiTest {
  protected:
    static QChart& Chart(CGraph& graph) { return *graph.chart().view()->chart(); }
    // Gives null when there is no horizontal axis or the first one is of another kind, so callers
    // assert the result before using it.
    static QCategoryAxis* Bottom(CGraph& graph) {
        const auto axes = Chart(graph).axes(Qt::Horizontal);
        return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.constFirst());
    }
    static QValueAxis* Left(CGraph& graph) {
        return qobject_cast<QValueAxis*>(Chart(graph).axes(Qt::Vertical).constFirst());
    }
    // The legend keeps markers for hidden series as well, so the length of its list would not tell
    // how many entries a user sees.
    static int VisibleMarkers(CGraph& graph) {
        int n = 0;
        for (QLegendMarker* m : Chart(graph).legend()->markers()) n += m->isVisible() ? 1 : 0;
        return n;
    }
    const QDateTime kStart{QDate(2020, 1, 1), QTime(0, 0), Qt::UTC};
};

TEST_F(GraphChartTest, AStartAfterTheEndLabelsTheRangeNotTheYear1970) {
    // The range is handed over reversed, 03:00 to 00:00, and no query follows: the axis must
    // already run from 00:00 to 03:00 when the dialog is built and shown.
    CGraph graph(context, kStart.addSecs(3 * 3600), kStart);
    graph.resize(1000, 640);
    graph.show();
    QCategoryAxis* bottom = Bottom(graph);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->min(), static_cast<double>(kStart.toMSecsSinceEpoch()));
    EXPECT_EQ(bottom->max(), static_cast<double>(kStart.addSecs(3 * 3600).toMSecsSinceEpoch()));
    const QStringList labels = bottom->categoriesLabels();
    ASSERT_GE(labels.size(), 2);
    // The prefix admits the hours 00 to 09 of that one day, so a label made from a zero time stamp
    // would fail.
    for (const QString& label : labels)
        EXPECT_TRUE(label.startsWith(QStringLiteral("2020-01-01 0"))) << label.toStdString();
}

TEST_F(GraphChartTest, AnEmptyChartListsNoBlankLegendEntries) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.resize(1000, 640);
    graph.show();
    // Rows are stored but not yet queried, so the series are still empty and none of them may show
    // in the legend.
    EXPECT_EQ(VisibleMarkers(graph), 0);
    graph.SelectType(GraphType::Humidity);
    graph.OnUpdate();
    EXPECT_EQ(VisibleMarkers(graph), 2);
    for (QLegendMarker* m : Chart(graph).legend()->markers())
        if (m->isVisible()) {
            EXPECT_FALSE(m->label().trimmed().isEmpty());
        }
}

// A step is round when it is 1, 2, 2.5 or 5 times a power of ten.
bool IsRound(double step) {
    // Scales the step into the range from 1 to 10: for 250 the logarithm's floor is 2, and 250 /
    // 100 gives 2.5.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    // 10 is in the list because rounding can leave a power of ten just below itself, which gives a
    // mantissa of nearly 10 instead of 1.
    for (double round : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (std::fabs(mantissa - round) < 1e-9) return true;
    return false;
}

TEST_F(GraphChartTest, AutoScaledTicksFallOnRoundStepsQueryAfterQuery) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.resize(1000, 640);
    graph.show();
    graph.SelectType(GraphType::Rainfall);
    // Yearly rain in tenths of a millimetre sets the axis's top; the other curves lie at 0.
    for (int yearly : {3, 10, 33, 4444, 99999, 66666, 123, 10000}) {
        SCOPED_TRACE(yearly);
        // Each pass overwrites all rows while the dialog stays the same. The values rise and fall,
        // so a scale left over from an earlier query would show.
        Raw("UPDATE Records SET RAIN_RATE = 0, DAY_RAIN = 0, WEEK_RAIN = 0, MONTH_RAIN = 0, "
            "YEAR_RAIN = " +
            std::to_string(yearly));
        graph.OnUpdate();
        QValueAxis* left = Left(graph);
        // With dynamic ticks the axis states its interval. Otherwise the tick count includes both
        // ends, so 5 ticks from 0 to 40 are 4 steps of 10.
        const double step = left->tickType() == QValueAxis::TicksDynamic
                                ? left->tickInterval()
                                : (left->max() - left->min()) / (left->tickCount() - 1);
        EXPECT_TRUE(IsRound(step)) << step;
        const double parts = (left->max() - left->min()) / step;
        // The range must be a whole number of steps, so that ticks fall on both its bottom and its
        // top.
        EXPECT_NEAR(parts, std::round(parts), 1e-6);
        EXPECT_GE(parts, 3);
        EXPECT_LE(parts, 8);
        EXPECT_LE(left->min(), 0);
        // The stored tenths become millimetres: 4444 needs a top of at least 444.4.
        EXPECT_GE(left->max(), yearly / 10.0);
    }
}

TEST_F(GraphChartTest, TheTitleLineStandsAt475By8InsteadOfCentred) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.resize(1000, 640);
    graph.show();
    graph.OnUpdate();
    // Qt lays out the chart's own title itself, so that one has to stay empty and the line is
    // looked up as a separate text item in the scene.
    EXPECT_TRUE(Chart(graph).title().isEmpty());
    QGraphicsSimpleTextItem* title = nullptr;
    for (QGraphicsItem* item : graph.chart().view()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            if (text->text() == QStringLiteral("Temperature")) title = text;
    ASSERT_NE(title, nullptr);
    // The position is compared in the view's pixels, not in scene coordinates.
    EXPECT_EQ(graph.chart().view()->mapFromScene(title->scenePos()), QPoint(475, 8));
    // The legend stands below the line.
    const QRectF line = title->sceneBoundingRect();
    EXPECT_GE(Chart(graph).legend()->sceneBoundingRect().top(), line.bottom());
}

TEST_F(GraphChartTest, TheDialogCannotBeShrunkUntilItsChartOrControlsOverlap) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.show();
    graph.OnUpdate();
    // Asks for far less than the dialog allows, which leaves it at its smallest size.
    graph.resize(1, 1);
    // The chart keeps room to be read: its plot, its legend, its axes' labels.
    EXPECT_SOON(Chart(graph).plotArea().height() >= 150, 2000);
    EXPECT_GE(Chart(graph).plotArea().width(), 400);
    EXPECT_LE(graph.width(), 1024);
    std::printf("the graph dialog's smallest size: %d x %d\n", graph.width(), graph.height());
    const QList<QWidget*> controls =
        graph.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Visits each pair of children once. The rectangles can be compared directly because direct
    // children share the dialog's coordinates, and hidden ones are skipped as they cannot cover
    // anything.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->isVisible() && controls[j]->isVisible()) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and "
                    << controls[j]->objectName().toStdString();
            }
}

struct TimeTickCase {
    const char* name;
    const char* start;
    const char* end;
    // The upper limit for the number of labels. The same year gets six labels two months apart
    // with a limit of 6, but four labels by quarters with a limit of 4.
    int most;
    std::vector<const char*> labels;
};

void PrintTo(const TimeTickCase& c, std::ostream* out) { *out << c.name; }

class TimeTickSteps : public ::testing::TestWithParam<TimeTickCase> {};

// Reads "yyyy-MM-dd HH:mm" as UTC, where no hour is skipped or repeated: the first 10 characters
// are the date, and the time starts at 11, behind the space.
std::int64_t Ms(const char* text) {
    const QString t = QString::fromLatin1(text);
    return QDateTime(QDate::fromString(t.left(10), Qt::ISODate),
                     QTime::fromString(t.mid(11), QStringLiteral("HH:mm")), Qt::UTC)
        .toMSecsSinceEpoch();
}

TEST_P(TimeTickSteps, LabelsFallOnRoundStepsOfTheClock) {
    const TimeTickCase& c = GetParam();
    std::vector<std::string> got;
    // Ticks are turned back into text so that a mismatch shows readable times instead of
    // millisecond counts.
    for (std::int64_t t : TimeTicks(Ms(c.start), Ms(c.end), c.most))
        got.push_back(QDateTime::fromMSecsSinceEpoch(t, Qt::UTC)
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          .toStdString());
    EXPECT_EQ(got, std::vector<std::string>(c.labels.begin(), c.labels.end()));
}

// Ticks stand on multiples of the step, not on the ends of the range. From 00:07 to 01:20
// ten-minute steps would give 8 labels, over the limit of 6, so quarter hours are used: the first
// label is 00:15 and the last 01:15. Likewise ten years from March 2020 start at 2022, as January
// 2020 lies before the range.
const TimeTickCase kTimeTicks[] = {
    {"ThreeHoursByTheHour",
     "2025-10-26 01:00",
     "2025-10-26 04:00",
     6,
     {"2025-10-26 01:00", "2025-10-26 02:00", "2025-10-26 03:00", "2025-10-26 04:00"}},
    {"TenMinutesByTwo",
     "2020-01-01 00:00",
     "2020-01-01 00:10",
     6,
     {"2020-01-01 00:00", "2020-01-01 00:02", "2020-01-01 00:04", "2020-01-01 00:06",
      "2020-01-01 00:08", "2020-01-01 00:10"}},
    {"AnOddStartTakesTheNextStep",
     "2020-01-01 00:07",
     "2020-01-01 01:20",
     6,
     {"2020-01-01 00:15", "2020-01-01 00:30", "2020-01-01 00:45", "2020-01-01 01:00",
      "2020-01-01 01:15"}},
    {"AWeekByTwoDays",
     "2020-01-01 00:00",
     "2020-01-08 00:00",
     6,
     {"2020-01-01 00:00", "2020-01-03 00:00", "2020-01-05 00:00", "2020-01-07 00:00"}},
    {"AYearByTwoMonths",
     "2020-01-01 00:00",
     "2020-12-31 23:59",
     6,
     {"2020-01-01 00:00", "2020-03-01 00:00", "2020-05-01 00:00", "2020-07-01 00:00",
      "2020-09-01 00:00", "2020-11-01 00:00"}},
    {"AYearInFourLabelsByQuarters",
     "2020-01-01 00:00",
     "2020-12-31 23:59",
     4,
     {"2020-01-01 00:00", "2020-04-01 00:00", "2020-07-01 00:00", "2020-10-01 00:00"}},
    {"TenYearsByTwo",
     "2020-03-05 00:00",
     "2030-03-05 00:00",
     6,
     {"2022-01-01 00:00", "2024-01-01 00:00", "2026-01-01 00:00", "2028-01-01 00:00",
      "2030-01-01 00:00"}},
};

std::string TickCaseName(const ::testing::TestParamInfo<TimeTickCase>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Ranges, TimeTickSteps, ::testing::ValuesIn(kTimeTicks), TickCaseName);

}  // namespace
}  // namespace calvessa::testing
