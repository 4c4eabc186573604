#include "app/mqtt_run.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace calvessa {
namespace {

TEST(MqttRun, TheBrokerOfTheCommandLineReplacesOnlyTheFilesUrl) {
    testing::TempDir dir;
    const ConfigFile file(dir / "QW8100.ini");
    testing::WriteFile(file.path(),
                       "[MQTT]\nURL=mqtt://file-broker\nUser=station\nTopicPrefix=home\n");
    const MqttSettings fromFile = MqttSettingsOfRun(file, "");
    EXPECT_EQ(fromFile.url, "mqtt://file-broker");
    const MqttSettings overridden = MqttSettingsOfRun(file, "mqtts://other:8884");
    EXPECT_EQ(overridden.url, "mqtts://other:8884");
    EXPECT_EQ(overridden.user, "station");
    EXPECT_EQ(overridden.topicPrefix, "home");
}

TEST(MqttRun, TheHooksCarryTheLinkedConsoleAndTheReport) {
    testing::TempDir dir;
    DataFolder folder;
    folder.databasePath = dir / "calvessa.db";
    std::string told;
    const MqttOutletHooks hooks = MqttHooksOfRun(
        folder, "02:00:00:00:00:01", [&](MqttReportKind, const std::string& line) { told = line; });
    EXPECT_EQ(hooks.linkedMac, "02:00:00:00:00:01");
    ASSERT_TRUE(hooks.report);
    hooks.report(MqttReportKind::Progress, "mqtt: connected");
    EXPECT_EQ(told, "mqtt: connected");
    ASSERT_TRUE(hooks.deviceName);
    EXPECT_EQ(hooks.deviceName("02:00:00:00:00:01"), "");  // no database: no name
}

}  // namespace
}  // namespace calvessa
