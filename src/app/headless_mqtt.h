// The MQTT outlet of the program without a window: its settings from the [MQTT]
// section, the broker of --mqtt over them, its lines among the headless lines.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/headless.h"
#include "link/station_data.h"
#include "publish/mqtt_outlet.h"

namespace calvessa {

// The outlet, or null when no broker is named or the settings cannot be used (the
// reason is then printed). Warns when the configuration file holding the password can
// be read by other users.
std::unique_ptr<MqttOutlet> HeadlessMqttOutlet(const CommandLineOptions& options,
                                               const DataFolder& paths,
                                               const std::string& linkedMac, StationData& data,
                                               HeadlessReporter& reporter,
                                               const MqttTiming& timing = {});

}  // namespace calvessa
