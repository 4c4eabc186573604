// The MQTT outlet's settings and hooks for one run of the program, alike in the window
// and without one: the [MQTT] section with the broker of --mqtt over it, and the
// consoles' names from the records database.
#pragma once

#include <functional>
#include <string>

#include "app/config_file.h"
#include "app/data_folder.h"
#include "publish/mqtt_outlet.h"
#include "publish/mqtt_settings.h"

namespace calvessa {

// The file's settings; a non-empty `mqttUrl` (--mqtt) names the broker instead.
MqttSettings MqttSettingsOfRun(const ConfigFile& file, const std::string& mqttUrl);

// The hooks with the names of the folder's database, the linked console and `report`;
// the timing stays the default.
MqttOutletHooks MqttHooksOfRun(
    const DataFolder& folder, const std::string& linkedMac,
    std::function<void(MqttReportKind kind, const std::string& line)> report);

}  // namespace calvessa
