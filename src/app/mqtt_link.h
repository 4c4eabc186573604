// What the MQTT dialog needs from the running program: the settings in use, and a way
// to keep new ones and hand them to the outlet at once.
#pragma once

#include <filesystem>

#include "publish/mqtt_settings.h"

namespace calvessa {

class MqttLink {
  public:
    virtual ~MqttLink() = default;
    // The settings in use: the [MQTT] section, with the broker of --mqtt over it.
    virtual MqttSettings CurrentMqtt() = 0;
    // Writes them into the configuration file and restarts the outlet with them; false,
    // with the outlet unchanged, when the file could not be written.
    [[nodiscard]] virtual bool SaveMqtt(const MqttSettings& settings) = 0;
    // The configuration file, for messages.
    virtual std::filesystem::path MqttConfigPath() = 0;
};

}  // namespace calvessa
