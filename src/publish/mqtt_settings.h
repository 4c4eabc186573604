// What the MQTT outlet needs to know: where the broker is, how to log in, and under
// which topics to publish. Kept in the [MQTT] section of the configuration file and
// edited in the window's MQTT dialog; --mqtt URL sets the broker for one run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calvessa {

inline constexpr std::string_view kDefaultTopicPrefix = "calvessa";
inline constexpr std::string_view kDefaultDiscoveryPrefix = "homeassistant";
inline constexpr std::uint16_t kMqttPort = 1883;
inline constexpr std::uint16_t kMqttTlsPort = 8883;

struct MqttSettings {
    std::string url;  // "mqtt://host[:port]" or "mqtts://host[:port]"; empty: no outlet
    std::string user;
    std::string password;  // never printed, logged or shown
    std::string topicPrefix{kDefaultTopicPrefix};
    bool discovery = true;
    std::string discoveryPrefix{kDefaultDiscoveryPrefix};
    std::string caFile;  // mqtts: the broker's CA; empty: the system's CA store

    bool Enabled() const { return !url.empty(); }
    friend bool operator==(const MqttSettings&, const MqttSettings&) = default;
};

struct BrokerAddress {
    bool tls = false;
    std::string host;
    std::uint16_t port = kMqttPort;
    friend bool operator==(const BrokerAddress&, const BrokerAddress&) = default;
};

// The broker of a URL: "mqtt://host", "mqtts://host:8883", "mqtt://[::1]:1883". No
// user name or password in it (a command line is visible to every user of the machine),
// no path, no query. nullopt for anything else.
std::optional<BrokerAddress> ParseBrokerUrl(std::string_view url);

// What is wrong with a URL, for the user; empty when it is good.
std::string BrokerUrlProblem(std::string_view url);

// A prefix is one or more topic levels: no wildcard (+ #), no empty level, no NUL, no
// leading or trailing slash, at most 200 bytes.
bool IsTopicPrefix(std::string_view prefix);

// An empty topic or discovery prefix is taken as the default one, wherever the settings
// come from (the configuration file, the dialog's fields).
void DefaultEmptyPrefixes(MqttSettings& settings);

// What is wrong with the settings as a whole; empty when they can be used.
std::string MqttSettingsProblem(const MqttSettings& settings);

}  // namespace calvessa
