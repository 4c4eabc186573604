#include "display/ui/dashboard_view.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <atomic>

namespace calvessa {
namespace {

using namespace std::chrono_literals;

class FakeSource : public DashboardSource {
  public:
    void StartLink() override { ++startCalls; }
    bool StopRequested() const override { return stop.load(); }
    void Rebuild(DashboardSnapshot& s) override {
        ++rebuilds;
        s.windDirection = 90;
        s.values[layout::kDailyRainRow][layout::kCurrent] = QStringLiteral("12.3 mm");
    }
    std::atomic<int> startCalls{0};
    std::atomic<int> rebuilds{0};
    std::atomic<bool> stop{false};
};

TEST(DashboardViewTest, FirstShowStartsTheLinkOnceAndTheRefreshCycles) {
    FakeSource source;
    QMainWindow frame;
    auto* view = new CCalvessaView(source, &frame, 5ms);
    frame.setCentralWidget(view);
    QSignalSpy cycles(view, &CCalvessaView::refreshCycle);
    EXPECT_EQ(source.startCalls.load(), 0);  // nothing runs before the view is shown

    frame.show();
    QTRY_VERIFY_WITH_TIMEOUT(cycles.count() >= 3, 10000);
    frame.hide();
    frame.show();
    EXPECT_EQ(source.startCalls.load(), 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("CalvessaNet"));
    EXPECT_EQ(view->size(), QSize(layout::kWidth, layout::kHeight));
    EXPECT_EQ(view->snapshot().captions.value(26), QStringLiteral("Current"));
}

TEST(DashboardViewTest, PaintShowsWhatTheLastCycleRebuilt) {
    FakeSource source;
    CCalvessaView view(source, nullptr, 5ms);
    QSignalSpy cycles(&view, &CCalvessaView::refreshCycle);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(cycles.count() >= 1, 10000);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(layout::kWidth, layout::kHeight));
    EXPECT_EQ(shown.pixel(850, 105) | 0xFF000000u, kDashboardFill);  // the arrow points east
    EXPECT_EQ(shown.pixel(640, 182) | 0xFF000000u, kDashboardFill);  // 12.3 mm today
    EXPECT_NE(shown.pixel(640, 181) | 0xFF000000u, kDashboardFill);
}

}  // namespace
}  // namespace calvessa
