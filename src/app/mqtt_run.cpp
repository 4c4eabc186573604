/*
 * Assembles the outlet's settings and hooks for one run, from the configuration file, the command
 * line and the data folder.
 */
#include "app/mqtt_run.h"

#include <utility>

#include "app/mqtt_config.h"
#include "publish/device_names.h"

namespace calvessa {

MqttSettings MqttSettingsOfRun(const ConfigFile& file, const std::string& mqttUrl) {
    MqttSettings settings = ReadMqttSettings(file);
    // Replaces the broker's URL alone; login, topics and CA file still come from the file.
    if (!mqttUrl.empty()) settings.url = mqttUrl;
    return settings;
}

MqttOutletHooks MqttHooksOfRun(
    const DataFolder& folder, const std::string& linkedMac,
    std::function<void(MqttReportKind kind, const std::string& line)> report) {
    MqttOutletHooks hooks;
    hooks.deviceName = DeviceNameReader(folder.databasePath);
    hooks.report = std::move(report);
    hooks.linkedMac = linkedMac;
    return hooks;
}

}  // namespace calvessa
