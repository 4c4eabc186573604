/*
 * Builds the topics and JSON texts of the MQTT outlet from settings, readings and a console's
 * identity, and keeps no state between calls. State and availability topics come from one helper,
 * and the discovery config embeds the results of the same functions the sender uses, so both sides
 * agree on the address. A reading's key ties the rest together: it is the field in the state JSON,
 * the name in the config's value template, and part of the discovery topic and the unique id.
 * Changing a key or NodeId therefore changes what Home Assistant takes for the same sensor.
 */
#include "publish/mqtt_messages.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "calvessa_version.h"
#include "common/program_title.h"

namespace calvessa {
namespace {

using nlohmann::json;

// Plain ASCII ranges: the result does not depend on the locale, and a negative char is simply no
// match.
bool IsAlphaNumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// "24:0A:C4:12:34:56": six pairs of hex digits with colons.
bool IsMacText(std::string_view text) {
    // Six pairs and five colons make 17 characters. The colons stand at 2, 5, 8, 11 and 14, the
    // indexes that leave 2 when divided by 3.
    if (text.size() != 17) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (i % 3 == 2 ? c != ':' : !hex) return false;
    }
    return true;
}

std::string ConsoleTopic(const MqttSettings& s, std::string_view deviceId, std::string_view leaf) {
    return s.topicPrefix + "/" + TopicLevel(deviceId) + "/" + std::string(leaf);
}

// Texts from the console or the records may hold bytes that are not UTF-8: they become
// U+FFFD instead of an exception or invalid JSON.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string TopicLevel(std::string_view deviceId) {
    std::string level(deviceId);
    // Where char is signed, bytes of UTF-8 characters above 0x7F would compare as negative; the
    // cast keeps them from being replaced as control characters.
    for (char& c : level)
        if (c == '/' || c == '+' || c == '#' || static_cast<unsigned char>(c) < 0x20) c = '_';
    // An empty level would give "PREFIX//state".
    if (level.empty()) level = "_";
    return level;
}

// Drops the separators: "24:0A:C4:12:34:56" gives "calvessa_240ac4123456".
std::string NodeId(std::string_view deviceId) {
    std::string node = "calvessa_";
    for (const char c : deviceId)
        if (IsAlphaNumeric(c)) node += Lower(c);
    return node;
}

std::string StateTopic(const MqttSettings& s, std::string_view deviceId) {
    return ConsoleTopic(s, deviceId, "state");
}

std::string AvailabilityTopic(const MqttSettings& s, std::string_view deviceId) {
    return ConsoleTopic(s, deviceId, "availability");
}

std::string DiscoveryTopic(const MqttSettings& s, std::string_view deviceId,
                           const SiReadingInfo& reading) {
    return s.discoveryPrefix + "/sensor/" + NodeId(deviceId) + "/" + std::string(reading.key) +
           "/config";
}

std::string StateJson(const SiReadings& readings) {
    json state = json::object();
    state["time"] = readings.time ? json(*readings.time) : json(nullptr);
    // Each key is written even when its reading is missing, so a value template finds its field in
    // every state. values[i] belongs to kSiReadings[i]: the two must keep the same order.
    for (std::size_t i = 0; i < kSiReadingCount; ++i) {
        const std::string key(kSiReadings[i].key);
        const std::optional<double>& v = readings.values[i];
        // Whole readings (humidity, direction, UV index) as integers: 47, not 47.0.
        if (!v)
            state[key] = nullptr;
        else if (kSiReadings[i].decimals == 0)
            state[key] = static_cast<std::int64_t>(*v);
        else
            state[key] = *v;
    }
    return Dump(state);
}

std::string DiscoveryJson(const MqttSettings& s, const ConsoleIdentity& console,
                          const SiReadingInfo& reading, std::chrono::seconds expireAfter) {
    const std::string node = NodeId(console.deviceId);
    const std::string key(reading.key);
    // The identifier is the same in the configs of all readings, which is what groups them under
    // one device.
    json device = {
        {"identifiers", json::array({node})},
        {"name", (console.name.empty() ? console.deviceId : console.name)},
    };
    if (IsMacText(console.deviceId)) {
        std::string mac;
        for (const char c : console.deviceId) mac += Lower(c);
        // The arrays are spelled out because the JSON library turns nested braces holding a string
        // and a value into an object, and this must be a list of pairs.
        device["connections"] = json::array({json::array({"mac", mac})});
    }
    if (!console.model.empty()) device["model"] = (console.model);
    if (!console.softwareVersion.empty()) device["sw_version"] = (console.softwareVersion);
    if (!console.hardwareVersion.empty()) device["hw_version"] = (console.hardwareVersion);

    json config = {
        {"name", std::string(reading.name)},
        {"unique_id", node + "_" + key},
        {"state_topic", StateTopic(s, console.deviceId)},
        {"value_template", "{{ value_json." + key + " }}"},
        {"availability_topic", AvailabilityTopic(s, console.deviceId)},
        {"payload_available", std::string(kOnline)},
        {"payload_not_available", std::string(kOffline)},
        {"expire_after", expireAfter.count()},
        {"state_class", std::string(reading.stateClass)},
        {"device", device},
        {"origin",
         {{"name", std::string(kProgramTitle)}, {"sw_version", std::string(kProgramVersion)}}},
    };
    // Left out when empty rather than sent as an empty text.
    if (!reading.unit.empty()) config["unit_of_measurement"] = std::string(reading.unit);
    if (!reading.deviceClass.empty()) config["device_class"] = std::string(reading.deviceClass);
    return Dump(config);
}

}  // namespace calvessa
