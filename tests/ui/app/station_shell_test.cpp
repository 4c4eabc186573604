/*
 * Builds a StationShell from a data folder, a host choice, a link and a notifier, and checks what
 * it keeps, tells and passes on. The fixture's tests look at state: the linked address, the
 * dashboard's first frame and its stop flag. The others build their own station around a
 * RecordingNotifier and compare the complete message text. There the language must be installed
 * before the failure is reported, since the text is made in the language of that moment.
 */
#include "app/ui/station_shell.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/config_file.h"
#include "app/ui/connect_device_dialog.h"
#include "app/ui/translation.h"
#include "support/recording_notifier.h"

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
    // Members are built in this order, before SetUp runs: the paths need the folder, the settings
    // file needs the paths, and the station needs the paths, the settings file and the notifier.
    QTemporaryDir folder;
    ShellTranslation translation;
    DataFolder paths = DataFolder::At(folder.path().toStdString());
    ConfigFile config{paths.iniPath};
    SilentNotifier notifier;
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, config.Link(), notifier};
    BackgroundWork work;
};

TEST_F(StationShellTest, SaveWithNothingTickedUnlinksAndKeepsTheSavedLink) {
    CConnectDevice dialog(station, work, notifier);
    dialog.open();
    QTest::mouseClick(dialog.findChild<QPushButton*>(u"saveButton"_s), Qt::LeftButton);
    // Lets a job that the click handed to work finish before the station is read.
    work.JoinAll();
    EXPECT_EQ(station.LinkedMac(), "");
    EXPECT_FALSE(station.Status().connected);
    // Unlinking holds for the station alone: its address is empty, while the file still has the
    // one written in SetUp.
    EXPECT_EQ(config.Link(), "02:00:00:00:00:01");
}

TEST(StationShell, ALinkThatCannotBeSavedIsToldInTheUsersLanguage) {
    QTemporaryDir folder;
    ShellTranslation translation;
    ASSERT_TRUE(translation.Install("German"));
    // The subfolder is not created here, so the ini file has no directory to go into and saving
    // the address fails.
    const DataFolder paths = DataFolder::At(folder.filePath(u"missing"_s).toStdString());
    calvessa::testing::RecordingNotifier told;
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", told};
    ASSERT_TRUE(station.ConnectDevice("02:00:00:00:00:01"));
    EXPECT_EQ(station.LinkedMac(), "02:00:00:00:00:01") << "the link holds for this run";
    EXPECT_EQ(told.texts(), std::vector<std::string>{"Die gewählte Konsole konnte nicht in " +
                                                     paths.iniPath.string() +
                                                     " gespeichert werden; sie bleibt bis zum "
                                                     "Programmende verbunden."});
}

TEST_F(StationShellTest, DashboardOfAStationWithoutDataShowsEveryValueMissing) {
    const DashboardFrame frame = station.dashboard().CurrentFrame();
    // The placeholder keeps the decimals and the unit of its row; a row without a unit shows
    // dashes alone. 0xFFFF is the direction for which WindArrow returns no arrow.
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

namespace calvessa {
namespace {

TEST(StationShellPorts, AnUnavailablePortIsNamedInTheUsersLanguage) {
    struct Case {
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"English",
         "The UDP port 36745 cannot be used (Address already in use). Another copy of the "
         "program may be running: close it, then start the program again."},
        {"Chinese", "绑定端口失败"},
    };
    QTemporaryDir folder;
    const DataFolder paths = DataFolder::At(folder.path().toStdString());
    ShellTranslation translation;
    for (const Case& c : cases) {
        testing::RecordingNotifier notes;
        StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", notes};
        // Installed after the station is built, so a text fixed at construction would fail here.
        // Notifier and station are new in each round: the station tells of a failed port only
        // once, and a reused one could stay silent for the second language.
        ASSERT_TRUE(translation.Install(c.language));
        station.PortUnavailable(36745, PortProtocol::Udp, EADDRINUSE);
        // The other port of the same copy fails too: one box says it all.
        station.PortUnavailable(6500, PortProtocol::Tcp, EADDRINUSE);
        EXPECT_EQ(notes.texts(), std::vector<std::string>{c.expected}) << c.language;
    }
}

TEST(StationShellRecords, AnUnusableDatabaseIsToldWithItsPathAndWhatToDoInTheUsersLanguage) {
    struct Case {
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"English",
         "The records database /d/QW8100.db cannot be used: file is not a database. No history "
         "is stored until it can. Restore the file from a backup, or move it out of the folder "
         "so that the program starts a new one at its next start."},
        {"German",
         "Die Datensatzdatenbank /d/QW8100.db kann nicht verwendet werden: file is not a "
         "database. Bis dahin wird kein Verlauf gespeichert. Stellen Sie die Datei aus einer "
         "Sicherung wieder her, oder verschieben Sie sie aus dem Ordner, damit das Programm beim "
         "nächsten Start eine neue anlegt."},
    };
    QTemporaryDir folder;
    const DataFolder paths = DataFolder::At(folder.path().toStdString());
    ShellTranslation translation;
    for (const Case& c : cases) {
        testing::RecordingNotifier notes;
        StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", notes};
        ASSERT_TRUE(translation.Install(c.language));
        // The test creates no file at this path. Path and reason go into the text as given, so the
        // German message holds the English reason.
        station.RecordsDatabaseUnusable("/d/QW8100.db", "file is not a database");
        EXPECT_EQ(notes.texts(), std::vector<std::string>{c.expected}) << c.language;
    }
}

}  // namespace
}  // namespace calvessa
