#include "app/ui/station_shell.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/config_file.h"
#include "app/ui/connect_device_dialog.h"
#include "app/ui/translation.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

// The station without its link started: nothing listens, nothing is sent.
class StationShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(translation.Install("English"));
        ASSERT_TRUE(config.WriteLink("02:00:00:00:00:01"));
    }
    QTemporaryDir folder;
    ShellTranslation translation;
    DataFolder paths = DataFolder::At(folder.path().toStdString());
    ConfigFile config{paths.iniPath};
    SilentNotifier notifier;
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, config.Link(), notifier};
    BackgroundWork work;
};

TEST_F(StationShellTest, SaveWithNothingTickedUnlinksAndKeepsTheSavedLink) {
    CConnectDevice dialog(station, work);
    dialog.open();
    QTest::mouseClick(dialog.findChild<QPushButton*>(u"saveButton"_s), Qt::LeftButton);
    work.JoinAll();
    EXPECT_EQ(station.LinkedMac(), "");
    EXPECT_FALSE(station.Status().connected);
    EXPECT_EQ(config.Link(), "02:00:00:00:00:01");
}

TEST_F(StationShellTest, DashboardOfAStationWithoutDataShowsEveryValueMissing) {
    const DashboardFrame frame = station.dashboard().CurrentFrame();
    EXPECT_EQ(frame.texts[kRelativePressureRow][kCurrent], "--.- hpa");
    EXPECT_EQ(frame.texts[kIndoorTemperatureRow][kMin], "--.- °C");
    EXPECT_EQ(frame.texts[kUvIndexRow][kCurrent], "--");
    EXPECT_EQ(frame.windDirection, 0xFFFF);
}

TEST_F(StationShellTest, StopReachesTheDashboard) {
    EXPECT_FALSE(station.dashboard().StopRequested());
    station.RequestStop();
    EXPECT_TRUE(station.dashboard().StopRequested());
}

}  // namespace
}  // namespace calvessa
