// The topics and payloads of the MQTT outlet, as pure functions: what a console's
// readings, its availability and its Home Assistant discovery configs look like on the
// wire. The client (mqtt_outlet.h) only decides when each is sent.
//
//   PREFIX/<deviceId>/state          retained JSON of the readings in SI units, null for
//                                    a missing one, and the console's time
//   PREFIX/<deviceId>/availability   retained "online" / "offline" (also the last will)
//   DISCOVERY/sensor/<node>/<key>/config   retained, one per reading
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "publish/mqtt_settings.h"
#include "publish/si_readings.h"

namespace calvessa {

inline constexpr std::string_view kOnline = "online";
inline constexpr std::string_view kOffline = "offline";

// What Home Assistant shows of a console as a device.
struct ConsoleIdentity {
    std::string deviceId;  // the console's MAC text
    std::string name;      // its name in the program; empty: none given
    std::string model;     // of the ABOUT block; empty until it arrived
    std::string softwareVersion;
    std::string hardwareVersion;
    friend bool operator==(const ConsoleIdentity&, const ConsoleIdentity&) = default;
};

// The console's id as one topic level: characters that would split or widen a topic
// (/ + # and control characters) become '_'.
std::string TopicLevel(std::string_view deviceId);
// "calvessa_" and the id's letters and digits in lower case: the node id and the root of
// every unique_id, stable per console.
std::string NodeId(std::string_view deviceId);

std::string StateTopic(const MqttSettings& settings, std::string_view deviceId);
std::string AvailabilityTopic(const MqttSettings& settings, std::string_view deviceId);
std::string DiscoveryTopic(const MqttSettings& settings, std::string_view deviceId,
                           const SiReadingInfo& reading);

// {"time": "...", "indoor_temperature": 21.3, ..., "uv_index": null}
std::string StateJson(const SiReadings& readings);

// The discovery config of one reading. `expireAfter` is how long Home Assistant keeps a
// value without a new state before it shows the reading as unavailable.
std::string DiscoveryJson(const MqttSettings& settings, const ConsoleIdentity& console,
                          const SiReadingInfo& reading, std::chrono::seconds expireAfter);

}  // namespace calvessa
