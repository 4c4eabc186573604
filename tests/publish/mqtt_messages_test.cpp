/*
 * Checks the pure text side of the MQTT output: topic names, the state JSON and the discovery
 * configs, with no broker involved. Ids and texts that come from a console are fed in with awkward
 * characters, since the results must stay valid topics and valid JSON.
 */
#include "publish/mqtt_messages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <nlohmann/json.hpp>

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

MqttSettings Settings() {
    MqttSettings s;
    s.url = "mqtt://broker";
    return s;
}

TEST(MqttTopics, ConsoleTopicsSitUnderThePrefixAndTheConsolesId) {
    const MqttSettings s = Settings();
    EXPECT_EQ(StateTopic(s, "02:00:00:00:00:01"), "calvessa/02:00:00:00:00:01/state");
    EXPECT_EQ(AvailabilityTopic(s, "02:00:00:00:00:01"), "calvessa/02:00:00:00:00:01/availability");
    EXPECT_EQ(DiscoveryTopic(s, "02:00:00:00:00:01", kSiReadings[kSiDailyRain]),
              "homeassistant/sensor/calvessa_020000000001/daily_rain/config");
}

// An id comes from the network: it must not add levels or wildcards to a topic.
TEST(MqttTopics, AnIdWithSlashesOrWildcardsStaysOneLevel) {
    // Each of the four awkward characters, the newline included, becomes one underscore. An empty
    // id becomes "_" so that the level does not vanish. NodeId instead drops what is not a letter
    // or digit and lowers the case.
    EXPECT_EQ(TopicLevel("a/b+c#d\n"), "a_b_c_d_");
    EXPECT_EQ(TopicLevel(""), "_");
    EXPECT_EQ(NodeId("AA:bb:/+#:01"), "calvessa_aabb01");
}

TEST(MqttState, EveryKeyIsPresentMissingOnesAsNullAndNumbersWithAPoint) {
    const char* const saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once: the pointer from setlocale may no longer be valid after the next call.
    const std::string before = saved ? saved : "C";
    // Where this locale is not installed the call changes nothing, and the test passes without
    // having met a decimal comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a decimal comma, where it exists
    SiReadings si;
    si.values[kSiOutdoorTemperature] = 21.5;
    si.values[kSiDailyRain] = 0.0;
    const std::string text = StateJson(si);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_NE(text.find("\"outdoor_temperature\":21.5"), std::string::npos) << text;
    const json state = json::parse(text);
    EXPECT_TRUE(state["time"].is_null());
    EXPECT_EQ(state["daily_rain"], 0.0);
    EXPECT_TRUE(state["uv_index"].is_null());
    // One key for each reading plus "time", whether or not there is a value.
    EXPECT_EQ(state.size(), kSiReadingCount + 1);
}

TEST(MqttDiscovery, TheConfigOfOneReadingAsPublished) {
    ConsoleIdentity console{"02:00:00:00:00:01", "Garden", "QW8100", "2.1.7", "1.3"};
    const json c = json::parse(DiscoveryJson(Settings(), console, kSiReadings[kSiDailyRain], 180s));
    // The origin's sw_version is taken from the result itself, so a new program version does not
    // break the test; everything else must match exactly, with no key missing or added.
    const json expected = json::parse(R"({
        "name": "Daily rain",
        "unique_id": "calvessa_020000000001_daily_rain",
        "state_topic": "calvessa/02:00:00:00:00:01/state",
        "value_template": "{{ value_json.daily_rain }}",
        "availability_topic": "calvessa/02:00:00:00:00:01/availability",
        "payload_available": "online",
        "payload_not_available": "offline",
        "expire_after": 180,
        "device_class": "precipitation",
        "state_class": "total_increasing",
        "unit_of_measurement": "mm",
        "device": {"identifiers": ["calvessa_020000000001"],
                   "connections": [["mac", "02:00:00:00:00:01"]],
                   "name": "Garden", "model": "QW8100", "sw_version": "2.1.7", "hw_version": "1.3"},
        "origin": {"name": "CalvessaNet", "sw_version": ")" +
                                      std::string(c["origin"]["sw_version"]) + R"("}
    })");
    EXPECT_EQ(c, expected) << c.dump(2);
}

// Texts of the console are 8-bit: a byte that is not UTF-8 must not spoil the JSON.
TEST(MqttDiscovery, ATextThatIsNotUtf8StillGivesValidJson) {
    ConsoleIdentity console{"02:00:00:00:00:01", "", "QW\xE9\xFF", "", ""};
    const std::string text = DiscoveryJson(Settings(), console, kSiReadings[kSiUvIndex], 180s);
    // With exceptions off, bad JSON comes back as a discarded value, so the failure can print the
    // text.
    const json c = json::parse(text, nullptr, false);
    ASSERT_FALSE(c.is_discarded()) << text;
    EXPECT_EQ(c["device"]["name"], "02:00:00:00:00:01");  // no name: the id
    // Fields without a value are left out instead of being sent as empty strings.
    EXPECT_FALSE(c.contains("device_class"));
    EXPECT_FALSE(c["device"].contains("sw_version"));
}

}  // namespace
}  // namespace calvessa
