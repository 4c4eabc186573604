// The window's station and its MQTT outlet, against Debian's mosquitto broker on a free
// loopback port; the console link is not started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "app/mqtt_config.h"
#include "app/ui/station_shell.h"
#include "support/mosquitto_broker.h"
#include "support/recording_notifier.h"

namespace calvessa {
namespace {

// Gives the permission bits alone, without the file type, so a private file compares equal to
// 0600; info starts zeroed, so a path that cannot be examined gives 0.
mode_t Mode(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

class StationShellMqtt : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(broker.Start());
    }
    // Sets the mode to 0644 whatever the umask, so that a test starts from a file others can read.
    void WriteIni(const std::string& text) {
        testing::WriteFile(paths.iniPath, text);
        ::chmod(paths.iniPath.c_str(), 0644);
    }
    QTemporaryDir folder;
    // Built from folder, so it must be declared after it.
    DataFolder paths = DataFolder::At(folder.path().toStdString());
    testing::MosquittoBroker broker;
    testing::RecordingNotifier told;
};

TEST_F(StationShellMqtt, TheBrokerOfTheConfigurationFileIsUsedAtOnce) {
    WriteIni("[MQTT]\nURL=" + broker.Url() + "\n");
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", told};
    EXPECT_EQ(station.CurrentMqtt().url, broker.Url());
    // The connection is made in the background, so the broker's count is polled rather than read
    // once.
    EXPECT_TRUE(testing::WaitFor([&] { return broker.Connections() >= 1; }));
    EXPECT_TRUE(told.texts().empty());
}

TEST_F(StationShellMqtt, TheCommandLinesBrokerIsUsedOverTheFilesAndTheFileStays) {
    // This address differs from the test broker's, so a connection there proves that the command
    // line won; the last check shows that the override is not written back to the file.
    WriteIni("[MQTT]\nURL=mqtt://127.0.0.1:1\n");
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", told, broker.Url()};
    EXPECT_EQ(station.CurrentMqtt().url, broker.Url());
    EXPECT_TRUE(testing::WaitFor([&] { return broker.Connections() >= 1; }));
    EXPECT_EQ(ReadMqttSettings(ConfigFile(paths.iniPath)).url, "mqtt://127.0.0.1:1");
}

// Save in the dialog: the settings are kept privately and the outlet moves to them.
TEST_F(StationShellMqtt, SavedSettingsAreKeptPrivatelyAndTakenAtOnce) {
    WriteIni("[Language]\nLanguage=English\n");
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", told};
    // The file has no MQTT section, so the later connection can come only from SaveMqtt.
    EXPECT_EQ(broker.Connections(), 0);
    MqttSettings settings;
    settings.url = broker.Url();
    settings.user = "station";
    settings.password = "secret";
    ASSERT_TRUE(station.SaveMqtt(settings));
    EXPECT_EQ(Mode(paths.iniPath), 0600u);
    EXPECT_EQ(ReadMqttSettings(ConfigFile(paths.iniPath)), settings);
    EXPECT_EQ(station.CurrentMqtt(), settings);
    EXPECT_TRUE(testing::WaitFor([&] { return broker.Connections() >= 1; }));
}

TEST_F(StationShellMqtt, APasswordInAFileOthersCanReadIsWarnedAboutOnce) {
    WriteIni("[MQTT]\nURL=" + broker.Url() + "\nPassword=hunter2\n");
    StationShell station{paths, HostChoice{"127.0.0.1", 0}, "", told};
    // The file is 0644 from WriteIni, which is what draws the warning. The count is asserted first
    // because the lines below index the list.
    ASSERT_EQ(told.texts().size(), 1u);
    EXPECT_NE(told.texts()[0].find("chmod 600"), std::string::npos) << told.texts()[0];
    EXPECT_EQ(told.texts()[0].find("hunter2"), std::string::npos);
}

}  // namespace
}  // namespace calvessa
