// The graph on the offscreen platform: what a query puts on the chart, the redraw at a
// new width, and the picture export with its failure.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QValueAxis>
#include <fstream>

#include "history/ui/chart_adapter.h"
#include "history/ui/graph_dialog.h"
#include "history_ui_fixture.h"

namespace calvessa::testing {
namespace {

// Drives the graph dialog as a user would: pick a type, update, resize, export. Rows go in through
// the fixture, OnUpdate queries them and fills the chart, and the tests read the result from Qt's
// series and axes or from the saved file. A message box expected from a call is arranged for with
// AnswerNextMessage before that call, and its text is then found in the fixture's messages.
class GraphDialogTest : public HistoryUiTest {
  protected:
    // Keeps the chart's order, on which the tests rely: for temperature, index 0 is the indoor
    // curve and index 4 the heat index. A series of another kind would appear as null.
    static QList<QLineSeries*> Series(CGraph& graph) {
        QList<QLineSeries*> out;
        for (QAbstractSeries* s : graph.chart().view()->chart()->series())
            out << qobject_cast<QLineSeries*>(s);
        return out;
    }
    static QValueAxis* Left(CGraph& graph) {
        return qobject_cast<QValueAxis*>(
            graph.chart().view()->chart()->axes(Qt::Vertical).constFirst());
    }
    const QDateTime kStart{QDate(2020, 1, 1), QTime(0, 0)};
};

TEST_F(GraphDialogTest, TemperatureShowsFiveCurvesAndTheAxisOfTheStoredRange) {
    InsertMinutes(51);  // indoor 200 to 250, the outdoor values fixed
    // Fifty minutes take in 51 rows, because the row at the end of the range counts too.
    CGraph graph(context, kStart, kStart.addSecs(50 * 60));
    graph.resize(1000, 640);
    graph.show();
    graph.OnUpdate();
    EXPECT_EQ(graph.chart().Title(), QStringLiteral("Temperature"));
    const auto series = Series(graph);
    ASSERT_EQ(series.size(), 5);
    EXPECT_EQ(series[0]->name(), QStringLiteral("Indoor temperature"));
    EXPECT_EQ(series[0]->pen().width(), 2);
    EXPECT_EQ(series[0]->pen().color(), QColor(0, 255, 255));
    EXPECT_GT(series[0]->count(), 0);
    EXPECT_EQ(series[4]->count(), 0);  // heat index 255 gives no point
    // Indoor 200..250, outdoor -32, chill -61, dew point -50: -11.1 to 30.0 °C.
    EXPECT_DOUBLE_EQ(Left(graph)->min(), (-61 - 50) / 10.0);
    // The axis leaves 50 tenths of room beyond the data on both sides: 250 + 50 = 300 tenths is
    // 30.0 at the top, -61 - 50 = -111 tenths is -11.1 at the bottom.
    EXPECT_DOUBLE_EQ(Left(graph)->max(), 30.0);
    EXPECT_EQ(graph.chart().LeftTitle(), QStringLiteral(" (°C )"));
}

TEST_F(GraphDialogTest, HumidityShowsTwoCurvesOnTheFixedAxis) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.SelectType(GraphType::Humidity);
    graph.OnUpdate();
    const auto series = Series(graph);
    EXPECT_TRUE(series[0]->isVisible());
    EXPECT_TRUE(series[1]->isVisible());
    // Curves that the chosen type does not use stay in the chart and are hidden.
    EXPECT_FALSE(series[2]->isVisible());
    EXPECT_EQ(Left(graph)->min(), 1);
    EXPECT_EQ(Left(graph)->max(), 99);
    EXPECT_EQ(graph.chart().LeftTitle(), QStringLiteral("(%)"));
}

TEST_F(GraphDialogTest, ARangeWithoutRowsChangesNothingOnTheChart) {
    CGraph graph(context, kStart, kStart.addSecs(600));
    // A marker text: an update that draws something replaces the title with the type's name, so
    // its survival shows that nothing was touched.
    graph.chart().SetTitle(QStringLiteral("before"));
    graph.OnUpdate();
    EXPECT_EQ(graph.chart().Title(), QStringLiteral("before"));
}

TEST_F(GraphDialogTest, AFailingSelectIsReportedWithTheReasonAndTheChartKept) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.OnUpdate();
    // The chart must hold points before the failure, or the check that they are kept would prove
    // nothing.
    ASSERT_GT(Series(graph)[0]->count(), 0);
    // The count is there; the humidity's select is not.
    Raw("ALTER TABLE Records DROP COLUMN OUT_HUMI");
    graph.SelectType(GraphType::Humidity);
    // Has to come before OnUpdate, which shows the message during the call.
    AnswerNextMessage();
    graph.OnUpdate();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("OUT_HUMI"))) << messages[0].toStdString();
    // Humidity is already selected, yet the title must go on naming the curves that are still
    // drawn.
    EXPECT_EQ(graph.chart().Title(), QStringLiteral("Temperature"));
    EXPECT_GT(Series(graph)[0]->count(), 0);
}

TEST_F(GraphDialogTest, AYearIsDecimatedToThePlotWidthAndRedrawnAtANewWidth) {
    // 365 days of 1440 minutes, one row for each.
    InsertMinutes(525600);
    CGraph graph(context, kStart, kStart.addDays(365));
    graph.resize(1000, 640);
    graph.show();
    QApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    graph.OnUpdate();
    QApplication::processEvents();
    std::printf("a year of five temperature series: query and chart in %lld ms\n",
                static_cast<long long>(shown.elapsed()));
    const int narrow = graph.chart().PlotWidth();
    const auto series = Series(graph);
    // At most four points for each pixel of plot width: a plot 800 wide may hold 3200 of the
    // year's 525600. The lower bound on the next line guards against thinning too far.
    EXPECT_LE(series[0]->count(), 4 * narrow);
    EXPECT_GT(series[0]->count(), narrow);
    // No OnUpdate follows, so the resize alone has to bring the redraw.
    graph.resize(1600, 640);
    EXPECT_SOON(graph.chart().PlotWidth() > narrow, 5000);
    // More points than the old width allowed can only come from a new decimation. The series
    // pointers date from before the resize, so the same objects must have been refilled.
    EXPECT_SOON(series[0]->count() > 4 * narrow, 5000);
    EXPECT_LE(series[0]->count(), 4 * graph.chart().PlotWidth());
}

TEST_F(GraphDialogTest, ExportPicturesWritesAJpegAndSaysSo) {
    InsertMinutes(10);
    CGraph graph(context, kStart, kStart.addSecs(600));
    graph.resize(800, 500);
    graph.show();
    graph.OnUpdate();
    const QString target = folder.filePath(QStringLiteral("chart.jpeg"));
    // Stands in for the file chooser, so the export gets its path without a dialog.
    graph.choosePictureFile = [&] { return target; };
    AnswerNextMessage();
    graph.OnExport();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Export success"));
    std::ifstream in(target.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF"));
}

TEST_F(GraphDialogTest, AFailedPictureSaveNamesTheFileInsteadOfSuccess) {
    CGraph graph(context, kStart, kStart.addSecs(600));
    // The folder "missing" is not there, so the picture cannot be written.
    const QString target = folder.filePath(QStringLiteral("missing/chart.jpeg"));
    graph.choosePictureFile = [target] { return target; };
    AnswerNextMessage();
    graph.OnExport();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(target)) << messages[0].toStdString();
}

}  // namespace
}  // namespace calvessa::testing
