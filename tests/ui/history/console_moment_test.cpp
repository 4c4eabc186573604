// The history browser and its graph under the PC's time zones: the console's clock has
// no zone, so every range loads and draws the same rows as under UTC, on daylight-saving
// nights too.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "history/ui/chart_adapter.h"
#include "history/ui/graph_dialog.h"
#include "history/ui/history_dialog.h"
#include "history_ui_fixture.h"

namespace calvessa::testing {
namespace {

// The process's time zone for the life of the object; the previous one comes back after.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

// Days on which one of the zones below changes its clock; five hours of one row a minute
// are stored from midnight of each.
constexpr const char* kChangeDays[] = {
    "2024-03-31",  // Berlin forward 02:00
    "2025-10-26",  // Berlin back 03:00
    "2024-03-10",  // New York forward 02:00
    "2025-11-02",  // New York back 02:00
    "2024-10-06",  // Sydney forward 02:00
    "2025-04-06",  // Sydney back 03:00, Chatham back 03:45
    "2024-09-29",  // Chatham forward 02:45
};

struct RangeCase {
    const char* start;
    const char* end;
    int rows;  // -1: refused as a start after the end
};

constexpr RangeCase kRanges[] = {
    {"2024-03-31 01:00", "2024-03-31 02:30", 91},  {"2024-03-31 02:30", "2024-03-31 03:30", 61},
    {"2024-03-31 02:10", "2024-03-31 02:50", 41},  {"2024-03-31 02:30", "2024-03-31 02:30", 1},
    {"2025-10-26 01:00", "2025-10-26 04:00", 181}, {"2025-10-26 02:30", "2025-10-26 02:10", -1},
    {"2024-03-10 02:00", "2024-03-10 02:59", 60},  {"2025-11-02 01:00", "2025-11-02 01:59", 60},
    {"2024-10-06 02:15", "2024-10-06 02:45", 31},  {"2025-04-06 02:30", "2025-04-06 03:00", 31},
    {"2024-09-29 02:45", "2024-09-29 03:45", 61},  {"2025-04-06 03:00", "2025-04-06 03:50", 51},
};

// A TIME text's fields in a UTC carrier, as the pickers hand them over.
QDateTime Moment(const char* text) {
    const QString t = QString::fromLatin1(text);
    return QDateTime(QDate::fromString(t.left(10), Qt::ISODate),
                     QTime::fromString(t.mid(11), QStringLiteral("HH:mm")), Qt::UTC);
}

class ConsoleTimeUnderZone : public HistoryUiTest,
                             public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        HistoryUiTest::SetUp();
        for (const char* day : kChangeDays) InsertMinutes(300, std::string(day) + " 00:00");
    }
};

// The graph of the range, opened from the browser: its axis spans the console's minutes
// from start to end with labels once each, and every row is one point in time order.
void ExpectTheGraphOfTheConsolesClock(const HistoryContext& context, CHistory& history,
                                      const RangeCase& c) {
    CGraph graph(context, history.Start(), history.End());
    graph.resize(1200, 640);
    graph.show();
    graph.OnUpdate();
    QChart& chart = *graph.chart().view()->chart();
    auto* bottom = qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).constFirst());
    ASSERT_NE(bottom, nullptr);
    const double from = static_cast<double>(Moment(c.start).toMSecsSinceEpoch());
    const double to = static_cast<double>(Moment(c.end).toMSecsSinceEpoch());
    EXPECT_EQ(bottom->min(), from);
    EXPECT_EQ(bottom->max(), from == to ? to + 60000 : to);
    const QStringList labels = bottom->categoriesLabels();
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    const auto text = [](double x) {
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x), Qt::UTC)
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toStdString();
    };
    for (const QString& label : labels) {
        EXPECT_GE(label.toStdString(), text(bottom->min()));
        EXPECT_LE(label.toStdString(), text(bottom->max()));
    }
    auto* indoor = qobject_cast<QLineSeries*>(chart.series().constFirst());
    const QList<QPointF> points = indoor->points();
    ASSERT_EQ(points.size(), c.rows);
    EXPECT_EQ(points.constFirst().x(), from);
    EXPECT_EQ(points.constLast().x(), to);
    for (qsizetype i = 1; i < points.size(); ++i)
        ASSERT_EQ(points[i].x() - points[i - 1].x(), 60000) << "point " << i;
}

// Answers every message box that shows while it lives, keeping its text.
class MessageCatcher {
  public:
    MessageCatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->reject();
            }
        });
        timer_.start(10);
    }
    QStringList texts;

  private:
    QTimer timer_;
};

TEST_P(ConsoleTimeUnderZone, RangesLoadTheRowsOfTheConsolesClockNotOfThePcsZone) {
    const ScopedTimeZone zone(GetParam());
    CHistory dialog(context);
    MessageCatcher catcher;
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        dialog.SetRange(Moment(c.start), Moment(c.end));
        QSignalSpy finished(&dialog, &CHistory::loadFinished);
        catcher.texts.clear();
        dialog.OnUpdate();
        if (c.rows < 0) {
            ASSERT_EQ(catcher.texts.size(), 1);
            EXPECT_EQ(catcher.texts[0],
                      QStringLiteral("Start time should be before the end of time."));
            continue;
        }
        ASSERT_TRUE(catcher.texts.isEmpty()) << catcher.texts.join(QLatin1Char(' ')).toStdString();
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_EQ(dialog.model().rowCount(), c.rows);
        const auto cell = [&](int row) {
            return dialog.model().data(dialog.model().index(row, 1), Qt::DisplayRole).toString();
        };
        EXPECT_EQ(cell(0).toStdString(), c.start);
        EXPECT_EQ(cell(c.rows - 1).toStdString(), c.end);
        ExpectTheGraphOfTheConsolesClock(context, dialog, c);
    }
}

std::string ZoneName(const ::testing::TestParamInfo<const char*>& param) {
    std::string name = param.param;
    for (char& ch : name)
        if (ch == '/') ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Zones, ConsoleTimeUnderZone,
                         ::testing::Values("UTC", "Europe/Berlin", "America/New_York",
                                           "Australia/Sydney", "Pacific/Chatham", "Asia/Kolkata"),
                         ZoneName);

}  // namespace
}  // namespace calvessa::testing
