#include "publish/mqtt_settings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "publish/mqtt_client.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;

struct UrlCase {
    const char* name;
    const char* url;
    std::optional<BrokerAddress> expected;
};
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

const UrlCase kUrlCases[] = {
    {"PlainTakesPort1883", "mqtt://broker.lan", BrokerAddress{false, "broker.lan", 1883}},
    {"TlsTakesPort8883", "mqtts://broker.lan", BrokerAddress{true, "broker.lan", 8883}},
    {"PortIsTaken", "mqtt://127.0.0.1:18830", BrokerAddress{false, "127.0.0.1", 18830}},
    {"TrailingSlashIsAllowed", "mqtt://host/", BrokerAddress{false, "host", 1883}},
    {"Ipv6InBrackets", "mqtts://[::1]:8884", BrokerAddress{true, "::1", 8884}},
    {"OtherSchemeIsRefused", "http://host:1883", std::nullopt},
    {"NoSchemeIsRefused", "host:1883", std::nullopt},
    {"EmptyHostIsRefused", "mqtt://:1883", std::nullopt},
    {"PortZeroIsRefused", "mqtt://host:0", std::nullopt},
    {"PortAbove65535IsRefused", "mqtt://host:65536", std::nullopt},
    {"PortWithLettersIsRefused", "mqtt://host:18x3", std::nullopt},
    {"EmptyPortIsRefused", "mqtt://host:", std::nullopt},
    {"LoginInTheUrlIsRefused", "mqtt://user:secret@host", std::nullopt},
    {"PathIsRefused", "mqtt://host/topic", std::nullopt},
    {"QueryIsRefused", "mqtt://host?x=1", std::nullopt},
    {"UnclosedBracketIsRefused", "mqtt://[::1", std::nullopt},
};

class BrokerUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(BrokerUrl, ParsesOnlyWhatNamesABroker) {
    EXPECT_EQ(ParseBrokerUrl(GetParam().url), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Urls, BrokerUrl, ::testing::ValuesIn(kUrlCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A login on the command line would be readable by every user through the process list.
TEST(BrokerUrlProblem, ALoginInTheUrlPointsToTheConfigurationFileWithoutRepeatingIt) {
    const std::string problem = BrokerUrlProblem("mqtt://user:secret@host");
    EXPECT_NE(problem.find("[MQTT]"), std::string::npos);
    EXPECT_EQ(problem.find("secret"), std::string::npos);
    EXPECT_EQ(BrokerUrlProblem("mqtt://host"), "");
}

TEST(TopicPrefix, OnlyPlainLevelsAreAPrefix) {
    for (const char* good : {"calvessa", "home/weather", "a-b_c.d"})
        EXPECT_TRUE(IsTopicPrefix(good)) << good;
    for (const char* bad : {"", "/calvessa", "calvessa/", "a//b", "a/+/b", "a/#", "tab\there"})
        EXPECT_FALSE(IsTopicPrefix(bad)) << bad;
}

TEST(MqttSettingsProblem, AWildcardPrefixOrABadUrlKeepsTheOutletFromStarting) {
    MqttSettings s;
    EXPECT_EQ(MqttSettingsProblem(s), "");  // off
    s.url = "mqtt://host";
    EXPECT_EQ(MqttSettingsProblem(s), "");
    s.topicPrefix = "weather/#";
    EXPECT_NE(MqttSettingsProblem(s), "");
    s.topicPrefix = "weather";
    s.discoveryPrefix = "+";
    EXPECT_NE(MqttSettingsProblem(s), "");
    s.discovery = false;  // unused then
    EXPECT_EQ(MqttSettingsProblem(s), "");
    s.url = "tcp://host";
    EXPECT_NE(MqttSettingsProblem(s), "");
}

TEST(DefaultEmptyPrefixes, FillsOnlyAnEmptyPrefixWithItsDefault) {
    MqttSettings s;
    s.topicPrefix.clear();
    s.discoveryPrefix = "ha";
    DefaultEmptyPrefixes(s);
    EXPECT_EQ(s.topicPrefix, kDefaultTopicPrefix);
    EXPECT_EQ(s.discoveryPrefix, "ha");
    s.topicPrefix = "home/weather";
    s.discoveryPrefix.clear();
    DefaultEmptyPrefixes(s);
    EXPECT_EQ(s.topicPrefix, "home/weather");
    EXPECT_EQ(s.discoveryPrefix, kDefaultDiscoveryPrefix);
}

TEST(RetryDelay, DoublesFromTheFirstUpToTheLongestAndStartsOverAfterAReset) {
    RetryDelay delay(1000ms, 60000ms);
    const std::chrono::milliseconds expected[] = {1000ms,  2000ms,  4000ms,  8000ms, 16000ms,
                                                  32000ms, 60000ms, 60000ms, 60000ms};
    for (const auto e : expected) EXPECT_EQ(delay.Next(), e);
    delay.Reset();
    EXPECT_EQ(delay.Next(), 1000ms);
}

TEST(RefusalText, NamesEachRefusalOfTheBroker) {
    EXPECT_EQ(RefusalText(5), "refused: not authorised");
    EXPECT_EQ(RefusalText(4), "refused: bad user name or password");
    EXPECT_EQ(RefusalText(3), "refused: broker unavailable");
    EXPECT_EQ(RefusalText(9), "refused: code 9");
}

}  // namespace
}  // namespace calvessa
