// The dashboard against a simulated console on loopback: what a READ sweep brings into
// the station data shows on the next refresh cycle, in the console's own units.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "console_simulator/console_simulator.h"
#include "display/ui/dashboard_geometry.h"
#include "display/ui/dashboard_view.h"
#include "display/ui/station_dashboard_source.h"
#include "expect_soon.h"
#include "link/block_exchange.h"
#include "link/blocks.h"
#include "link/socket_link.h"
#include "tools/pc_stand_in.h"

namespace calvessa::sim {
namespace {

using namespace std::chrono_literals;
using namespace layout;

using AcceptedLink = calvessa::testing::SocketLink;

struct LiveDashboard : ::testing::Test {
    void SetUp() override {
        SimulatorOptions o;
        o.ports.listen = pc.port;
        o.ports.console = 0;
        o.reconnectDelay = 50ms;
        sim = std::make_unique<ConsoleSimulator>(o);
        ASSERT_TRUE(sim->Start());
        // The simulated console is the side that connects, so it must be started before the PC
        // accepts. The link then works on the accepted descriptor, which conn keeps open.
        conn = pc.Accept().first;
        ASSERT_TRUE(conn.Valid());
        link = std::make_unique<AcceptedLink>(conn.Get(), std::chrono::milliseconds(kWaitMs));
    }
    // Reads the frame of the view's last cycle, not the station data, so a new reading appears
    // here only after another cycle.
    QString Shown(std::size_t row) {
        return QString::fromStdString(view->frame().texts[row][kCurrent]);
    }

    // Destroyed from the bottom up: the view goes before the source and data it reads, and the
    // link before the descriptor it uses.
    PcListener pc;
    std::unique_ptr<ConsoleSimulator> sim;
    UniqueFd conn;
    std::unique_ptr<AcceptedLink> link;
    StationData data;
    StationDashboardSource source{data, {}, {}};
    std::unique_ptr<CCalvessaView> view = std::make_unique<CCalvessaView>(source, nullptr, 5ms);
};

TEST_F(LiveDashboard, SweptReadingsShowOnTheNextCycleAndFollowTheConsolesUnits) {
    const QString degreeC = QString::fromUtf8("\u00B0C");
    const QString degreeF = QString::fromUtf8("\u00B0F");
    QSignalSpy cycles(view.get(), &CCalvessaView::refreshCycle);
    view->show();
    // One cycle has to pass before the sweep, to show the placeholder of a station that has no
    // data yet.
    EXPECT_SOON(cycles.count() >= 1, 10000);
    EXPECT_EQ(Shown(kIndoorTemperatureRow), QStringLiteral("--.- ") + degreeC);

    ASSERT_TRUE(ReadSweep(*link, data));
    EXPECT_SOON(!Shown(kIndoorTemperatureRow).startsWith(QStringLiteral("--")), 10000);
    EXPECT_TRUE(Shown(kIndoorTemperatureRow).endsWith(degreeC));
    EXPECT_TRUE(Shown(kRelativePressureRow).endsWith(QStringLiteral(" hpa")));

    // The wind arrow points where the console says: halfway to its tip is covered.
    const DashboardFrame& s = view->frame();
    const auto arrow = WindArrow(s.windDirection);
    ASSERT_TRUE(arrow);
    const QImage shown = view->renderDashboard();
    // Corner 0 is the centre and corner 2 the tip. For a bearing of 90 the point is (830, 105),
    // halfway between columns 795 and 865.
    const QRgb mid =
        shown.pixel(((*arrow)[0].x + (*arrow)[2].x) / 2, ((*arrow)[0].y + (*arrow)[2].y) / 2);
    // Setting the alpha byte leaves only the colour to compare. Fill and outline both count as
    // arrow.
    EXPECT_TRUE((mid | 0xFF000000u) == kDashboardFill || (mid | 0xFF000000u) == kDashboardPen);

    // The console switches to °F: the PC converts nothing, it only follows the units.
    const auto setupWrite = [&] {
        // A setup write carries five blocks at once, so all are taken from the last sweep and only
        // the temperature unit is changed. The decoded values exist because that sweep has filled
        // the data.
        SetupWritePayload p;
        p.dateTime = *DateTimeBlock::Decode(data.Get<kDateTimeIndex>());
        p.backlight = *BacklightBlock::Decode(data.Get<kBacklightIndex>());
        p.position = *PositionBlock::Decode(data.Get<kPositionIndex>());
        p.upload = *UploadBlock::Decode(data.Get<kUploadIndex>());
        p.setup = *SetupBlock::Decode(data.Get<kSetupIndex>());
        p.setup.temperatureUnit = 1;
        return p.Encode();
    }();
    ASSERT_TRUE(WriteSetup(*link, std::span<const std::uint8_t, kSetupWriteSize>(setupWrite)));
    // The write does not touch the station data; the new unit arrives with this second sweep.
    ASSERT_TRUE(ReadSweep(*link, data));
    EXPECT_SOON(Shown(kIndoorTemperatureRow).endsWith(degreeF), 10000);
    // The wait above has already seen a frame with the new unit, so these checks need none of
    // their own.
    EXPECT_TRUE(Shown(kOutdoorTemperatureRow).endsWith(degreeF));
    EXPECT_EQ(view->frame().temperatureUnit, 1);
}

}  // namespace
}  // namespace calvessa::sim
