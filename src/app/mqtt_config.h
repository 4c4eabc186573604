// The [MQTT] section of the configuration file: the broker, the login and the topics of
// the MQTT outlet. Its own functions, beside the file's other sections.
//
//   [MQTT]
//   URL=mqtt://broker.lan:1883      (mqtts://... for TLS; empty: no outlet)
//   User=station
//   Password=...                    (the file is then kept readable by its owner only)
//   TopicPrefix=calvessa
//   Discovery=1
//   DiscoveryPrefix=homeassistant
//   CAFile=/etc/ssl/my-broker-ca.crt (mqtts: empty uses the system's CA store)
#pragma once

#include <filesystem>
#include <string>

#include "app/config_file.h"
#include "publish/mqtt_settings.h"

namespace calvessa {

inline constexpr const char* kMqttSection = "MQTT";

// The settings of the file; a missing key takes its default.
MqttSettings ReadMqttSettings(const ConfigFile& file);
// Writes every key. With a password the file is made readable by its owner only.
[[nodiscard]] bool WriteMqttSettings(const ConfigFile& file, const MqttSettings& settings);

// True when users other than the owner may read the file.
bool ReadableByOthers(const std::filesystem::path& path);
// What to tell the user when the file holds the broker's password and others may read
// it; empty when there is nothing to say.
std::string MqttPasswordWarning(const ConfigFile& file, const MqttSettings& settings);

}  // namespace calvessa
