/*
 * Runs CCalvessaView against a scripted source and checks when its refresh cycle starts, what it
 * paints, when it skips painting and when it stops. A cycle looks at the source's stop flag,
 * fetches a frame and emits refreshCycle, which the tests count or hook into. The views get
 * intervals of 1 or 5 ms, and most waits are for a condition with a long limit, so a slow machine
 * does not fail them. The source is declared before the view in each test, so it outlives it.
 */
#include "display/ui/dashboard_view.h"
#include "expect_soon.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "display/ui/dashboard_layout.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;

// Counts the calls it gets, while frame and stop are public so that a test can change them between
// cycles. The preset bearing and rain amount are the ones whose pixels the paint test looks up.
class FakeSource : public DashboardSource {
  public:
    FakeSource() {
        frame.windDirection = 90;
        frame.texts[kDailyRainRow][kCurrent] = "12.3 mm";
        frame.rainTotals[0] = 12.3;
    }
    void StartLink() override { ++startCalls; }
    bool StopRequested() const override { return stop; }
    DashboardFrame CurrentFrame() override {
        ++cycles;
        return frame;
    }
    DashboardFrame frame;
    int startCalls = 0;
    int cycles = 0;
    bool stop = false;
};

// Counts the paints a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // Passes the event on; returning true would swallow it and the widget would no longer
        // paint.
        return false;
    }
};

TEST(DashboardViewTest, FirstShowStartsTheLinkOnceAndTheRefreshCycles) {
    FakeSource source;
    QMainWindow frame;
    auto* view = new CCalvessaView(source, &frame, 5ms);
    frame.setCentralWidget(view);
    QSignalSpy cycles(view, &CCalvessaView::refreshCycle);
    EXPECT_EQ(source.startCalls, 0);  // nothing runs before the view is shown

    frame.show();
    EXPECT_SOON(cycles.count() >= 3, 10000);
    // Showing the window a second time must not start the link again.
    frame.hide();
    frame.show();
    EXPECT_EQ(source.startCalls, 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("CalvessaNet"));
    EXPECT_EQ(view->size(), QSize(layout::kWidth, layout::kHeight));
    EXPECT_EQ(view->captions().value(26), QStringLiteral("Current"));
}

TEST(DashboardViewTest, PaintShowsWhatTheLastCycleMade) {
    FakeSource source;
    CCalvessaView view(source, nullptr, 5ms);
    QSignalSpy cycles(&view, &CCalvessaView::refreshCycle);
    view.show();
    EXPECT_SOON(cycles.count() >= 1, 10000);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(layout::kWidth, layout::kHeight));
    // The arrow runs from column 795 to 865 on row 105, so column 850 lies inside it. The rain
    // bar's top is 195 - 12.3, cut to row 182, so row 181 above it must not be filled.
    EXPECT_EQ(shown.pixel(850, 105) | 0xFF000000u, kDashboardFill);  // the arrow points east
    EXPECT_EQ(shown.pixel(640, 182) | 0xFF000000u, kDashboardFill);  // 12.3 mm today
    EXPECT_NE(shown.pixel(640, 181) | 0xFF000000u, kDashboardFill);
    EXPECT_EQ(shown, view.renderDashboard());
}

// An idle window must not redraw 900 x 600 pixels every two seconds for nothing.
TEST(DashboardViewTest, CyclesThatBringNothingNewDoNotRepaint) {
    FakeSource source;
    CCalvessaView view(source, nullptr, 5ms);
    PaintCounter paints(view);
    QSignalSpy cycles(&view, &CCalvessaView::refreshCycle);
    view.show();
    EXPECT_SOON(paints.count >= 1 && cycles.count() >= 2, 10000);
    // Two cycles have passed, so the first paint is done. The next eighteen bring an equal frame
    // and must add no paint.
    const int painted = paints.count;
    EXPECT_SOON(cycles.count() >= 20, 10000);
    // A repaint is asked for by a posted event; handling what is pending keeps a late one from
    // being missed.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, painted);

    source.frame.texts[kOutdoorHumidityRow][kCurrent] = "71 %";  // one text changes
    EXPECT_SOON(paints.count > painted, 10000);
    EXPECT_EQ(view.frame().texts[kOutdoorHumidityRow][kCurrent], "71 %");
}

TEST(DashboardViewTest, StatusSeesCyclesSinceLastConnectionAndResetStartsAgain) {
    FakeSource source;
    CCalvessaView view(source, nullptr, 1ms);
    std::vector<int> seen;
    QObject::connect(&view, &CCalvessaView::refreshCycle, [&] {
        // The count is read before Update changes it. Cycle 31 still sees 30 and gets the wait
        // text, cycle 32 sees 31 and gets the Wi-Fi text. Cycle 33 sees 32 and reports a
        // connection, after which cycle 34 sees 1, not 0, and cycle 35 sees 2.
        const int count = view.notConnectedCycles().count();
        const std::size_t cycle = seen.size() + 1;
        const bool connected = cycle == 33;  // a console is seen once
        const DevicePaneText pane = view.notConnectedCycles().Update(connected);
        if (!connected) {
            EXPECT_EQ(pane, count <= 30 ? DevicePaneText::kPleaseWait : DevicePaneText::kCheckWifi);
        }
        if (cycle == 35) source.stop = true;  // set mid-cycle, as a close would
        seen.push_back(count);
    });
    view.show();
    // The view ends its own refreshing once it sees the flag, so this also waits for the stop.
    EXPECT_SOON(!view.refreshing(), 10000);
    std::vector<int> expected;
    for (int i = 0; i <= 32; ++i) expected.push_back(i);  // cycles 1..31 see 0..30, 32 sees 31
    expected.push_back(1);
    expected.push_back(2);
    EXPECT_EQ(seen, expected);  // the stop flag is seen before the next cycle: no 36th
    EXPECT_EQ(source.cycles, 35);
}

TEST(DashboardViewTest, StopFlagSetBeforeTheFirstShowRunsNoCycle) {
    FakeSource source;
    source.stop = true;
    CCalvessaView view(source, nullptr, 1ms);
    view.show();
    // Long enough for several cycles at 1 ms, had the view started them.
    QTest::qWait(20);
    EXPECT_EQ(source.cycles, 0);
    EXPECT_FALSE(view.refreshing());
}

}  // namespace
}  // namespace calvessa
