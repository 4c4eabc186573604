#include "app/mqtt_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>

#include "app/command_line.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

mode_t Mode(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(MqttConfig, AMissingSectionGivesNoBrokerAndTheDefaultTopics) {
    testing::TempDir dir;
    testing::WriteFile(dir / "QW8100.ini", "[Link]\nLink=\n");
    const MqttSettings s = ReadMqttSettings(ConfigFile(dir / "QW8100.ini"));
    EXPECT_FALSE(s.Enabled());
    EXPECT_EQ(s.topicPrefix, "calvessa");
    EXPECT_TRUE(s.discovery);
    EXPECT_EQ(s.discoveryPrefix, "homeassistant");
}

TEST(MqttConfig, EveryKeyIsReadBackAsWrittenAndOtherSectionsStay) {
    testing::TempDir dir;
    const ConfigFile file(dir / "QW8100.ini");
    testing::WriteFile(file.path(), "[Language]\nLanguage=German\n");
    MqttSettings s;
    s.url = "mqtts://broker.lan:8884";
    s.user = "station";
    s.password = "p=ss;word";
    s.topicPrefix = "home/weather";
    s.discovery = false;
    s.discoveryPrefix = "ha";
    s.caFile = "/etc/ssl/broker-ca.crt";
    ASSERT_TRUE(WriteMqttSettings(file, s));
    EXPECT_EQ(ReadMqttSettings(file), s);
    EXPECT_EQ(file.Language(), "German");
}

struct SwitchCase {
    const char* text;
    bool expected;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class MqttDiscoverySwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(MqttDiscoverySwitch, OnAndOffSpellingsAreUnderstoodAndAnythingElseKeepsItOn) {
    testing::TempDir dir;
    testing::WriteFile(dir / "QW8100.ini",
                       std::string("[MQTT]\nDiscovery=") + GetParam().text + "\n");
    EXPECT_EQ(ReadMqttSettings(ConfigFile(dir / "QW8100.ini")).discovery, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Spellings, MqttDiscoverySwitch,
                         ::testing::Values(SwitchCase{"0", false}, SwitchCase{"off", false},
                                           SwitchCase{"False", false}, SwitchCase{"1", true},
                                           SwitchCase{"yes", true}, SwitchCase{"maybe", true}),
                         [](const auto& p) { return "Text_" + std::string(p.param.text); });

TEST(MqttConfig, APasswordIsOnlyEverWrittenIntoAFileOfItsOwnerAlone) {
    testing::TempDir dir;
    const ConfigFile file(dir / "QW8100.ini");
    testing::WriteFile(file.path(), "[Language]\nLanguage=English\n");
    ::chmod(file.path().c_str(), 0644);
    MqttSettings s;
    s.url = "mqtt://broker";
    s.password = "secret";
    ASSERT_TRUE(WriteMqttSettings(file, s));
    EXPECT_EQ(Mode(file.path()), 0600u);
    EXPECT_EQ(MqttPasswordWarning(file, s), "");
}

// The file is rewritten whole by every writer: a change of language or link must not
// make a private file readable again.
TEST(ConfigFileMode, AnyLaterWriteKeepsTheModeTheFileHad) {
    testing::TempDir dir;
    const ConfigFile file(dir / "QW8100.ini");
    testing::WriteFile(file.path(), "[MQTT]\nPassword=secret\n");
    ::chmod(file.path().c_str(), 0600);
    ASSERT_TRUE(file.WriteLanguage("Dutch"));
    ASSERT_TRUE(file.WriteLink("02:00:00:00:00:01"));
    EXPECT_EQ(Mode(file.path()), 0600u);
    ::chmod(file.path().c_str(), 0640);
    ASSERT_TRUE(file.WriteLanguage("French"));
    EXPECT_EQ(Mode(file.path()), 0640u);
}

TEST(MqttConfig, APasswordInAFileOthersCanReadIsWarnedAboutWithoutShowingIt) {
    testing::TempDir dir;
    const ConfigFile file(dir / "QW8100.ini");
    testing::WriteFile(file.path(), "[MQTT]\nURL=mqtt://broker\nPassword=hunter2\n");
    ::chmod(file.path().c_str(), 0644);
    const MqttSettings s = ReadMqttSettings(file);
    const std::string warning = MqttPasswordWarning(file, s);
    EXPECT_NE(warning.find("chmod 600"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("hunter2"), std::string::npos);
    MqttSettings noPassword = s;
    noPassword.password.clear();
    EXPECT_EQ(MqttPasswordWarning(file, noPassword), "");
}

struct MqttOptionCase {
    const char* name;
    std::vector<const char*> args;
    bool ok;
    const char* url;
};
void PrintTo(const MqttOptionCase& c, std::ostream* os) { *os << c.name; }

class MqttOption : public ::testing::TestWithParam<MqttOptionCase> {};

TEST_P(MqttOption, TakesABrokerUrlInBothModesAndRefusesAnythingElse) {
    std::vector<const char*> argv{"calvessa"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const CommandLineResult r = ParseCommandLine(argv);
    EXPECT_EQ(r.ok(), GetParam().ok) << r.error;
    if (r.ok()) {
        EXPECT_EQ(r.options.mqttUrl, GetParam().url);
    }
    EXPECT_EQ(r.error.find("secret"), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Options, MqttOption,
    ::testing::Values(
        MqttOptionCase{"Window", {"--mqtt", "mqtt://broker:1883"}, true, "mqtt://broker:1883"},
        MqttOptionCase{"Headless",
                       {"--headless", "--local-ip", "127.0.0.1", "--mqtt=mqtts://broker"},
                       true,
                       "mqtts://broker"},
        MqttOptionCase{"NotAUrl", {"--mqtt", "broker:1883"}, false, ""},
        MqttOptionCase{
            "LoginRefusedAndNotRepeated", {"--mqtt", "mqtt://me:secret@broker"}, false, ""},
        MqttOptionCase{"MissingValue", {"--mqtt"}, false, ""},
        MqttOptionCase{"NotWithAnExport",
                       {"--mqtt", "mqtt://b", "--export-csv", "x.csv", "--device", "d", "--from",
                        "2026-01-01 00:00", "--to", "2026-01-02 00:00"},
                       false,
                       ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MqttOption, UsageListsIt) {
    EXPECT_NE(CommandLineUsage("calvessa").find("--mqtt URL"), std::string::npos);
}

}  // namespace
}  // namespace calvessa
